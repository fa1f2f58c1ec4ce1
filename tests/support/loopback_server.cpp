#include "support/loopback_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "base/text/strings.h"
#include "support/temporary_folder.h"
#include "support/test_keys.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kCaFileName = "ca.pem";
constexpr std::size_t kThreads = 16;  ///< each reply that never comes holds one
constexpr std::chrono::seconds kPatience{20};
constexpr std::chrono::milliseconds kPauseBetweenBytes{100};

/// Field by field, since httplib's own map of a form keeps neither its order nor repeated fields.
Platform::HttpFields DecodeForm(const std::string& form) {
    Platform::HttpFields fields;
    for (const std::string& field : Strings::Split(form, '&')) {
        httplib::Params decoded;
        httplib::detail::parse_query_text(field, decoded);
        fields.insert(fields.end(), decoded.begin(), decoded.end());
    }
    return fields;
}

ServedRequest ReadHead(const httplib::Request& request) {
    return {.method = request.method,
            .target = request.target,
            .path = request.path,
            .headers = {request.headers.begin(), request.headers.end()}};
}

void ReadParts(const httplib::ContentReader& read, ServedRequest& request) {
    read(
        [&](const httplib::MultipartFormData& part) {
            request.parts.push_back({.name = part.name, .contentType = part.content_type});
            if (!part.filename.empty()) {
                request.parts.back().fileName = part.filename;
            }
            return true;
        },
        [&](const char* bytes, std::size_t count) {
            request.parts.back().content.append(bytes, count);
            return true;
        });
    for (const Platform::HttpPart& part : request.parts) {
        if (!part.fileName) {
            request.fields.emplace_back(part.name, part.content);
        }
    }
}

void ReadBody(const httplib::ContentReader& read, ServedRequest& request) {
    read([&](const char* bytes, std::size_t count) {
        request.body.append(bytes, count);
        return true;
    });
    if (request.Header("Content-Type")
            .value_or("")
            .starts_with("application/x-www-form-urlencoded")) {
        request.fields = DecodeForm(request.body);
    }
}

void WriteCutOff(const std::string& body, httplib::Response& response) {
    const auto writeHalf = [body](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    };
    response.set_content_provider(body.size() + 1, "application/octet-stream", writeHalf);
}

void WriteSlowly(const std::string& body, httplib::Response& response) {
    const auto writeAByte = [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(kPauseBetweenBytes);
        return sink.write(body.data() + offset, 1);
    };
    response.set_content_provider(body.size(), "application/octet-stream", writeAByte);
}

/// Binds to a free port of the loopback address and serves on the listener thread; the port.
int ServeOnAnyPort(httplib::Server& server, std::jthread& listener) {
    // The usual options let another test's server be given the same port.
    server.set_socket_options([](socket_t) {});
    const int port = server.bind_to_any_port(kHost);
    if (port < 0) {
        throw std::runtime_error("The loopback server cannot listen");
    }
    listener = std::jthread([&server] { server.listen_after_bind(); });
    // Until it runs, it would miss being told to stop.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
    return port;
}

/// The HTTP library is not built for the thread checker. It fills a table in a static of its own
/// as it reads its first request, and its other threads then test that static's guard inline,
/// unseen, so that each of them seems to race with the filling. Once one request has been read on
/// a server that is then stopped and joined, the threads of every later server plainly come after.
void FillTheLibrarysTables() {
    static std::once_flag filled;
    std::call_once(filled, [] {
        httplib::Server server;
        server.new_task_queue = [] { return new httplib::ThreadPool(1); };
        std::jthread listener;
        const int port = ServeOnAnyPort(server, listener);
        httplib::Client(kHost, port).Get("/");
        server.stop();
    });
}

std::unique_ptr<httplib::Server> MakeServer(LoopbackServer::Scheme scheme,
                                            const TemporaryFolder& folder) {
    FillTheLibrarysTables();
    if (scheme == LoopbackServer::Scheme::Http) {
        return std::make_unique<httplib::Server>();
    }
    const TestKey key(TestKey::Kind::Elliptic);
    return std::make_unique<httplib::SSLServer>(
        folder.Write(kCaFileName, key.CertificatePem()).c_str(),
        folder.Write("key.pem", key.PrivateKeyPem()).c_str());
}

}  // namespace

std::optional<std::string> ServedRequest::Header(std::string_view name) const {
    const auto header = std::ranges::find(headers, Strings::ToLower(name), [](const auto& field) {
        return Strings::ToLower(field.first);
    });
    return header == headers.end() ? std::nullopt : std::optional(header->second);
}

std::optional<std::string> ServedRequest::Field(std::string_view name) const {
    const auto field = std::ranges::find(fields, name, &Platform::HttpFields::value_type::first);
    return field == fields.end() ? std::nullopt : std::optional(field->second);
}

struct LoopbackServer::Implementation {
    explicit Implementation(Scheme scheme) : server(MakeServer(scheme, folder)) {
        Route();
        const int port = Listen();
        origin = fmt::format("{}://{}:{}", scheme == Scheme::Https ? "https" : "http", kHost, port);
    }

    ~Implementation() {
        std::unique_lock lock(mutex);
        isStopping = true;
        changed.notify_all();
        lock.unlock();
        server->stop();
    }

    void Route() {
        server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(ReadHead(request), response);
        });
        server->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) {
            ServedRequest served = ReadHead(request);
            request.is_multipart_form_data() ? ReadParts(read, served) : ReadBody(read, served);
            Answer(served, response);
        });
    }

    int Listen() {
        server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        // A connection left open would hold up stopping for seconds.
        server->set_keep_alive_max_count(1);
        server->set_tcp_nodelay(true);
        return ServeOnAnyPort(*server, listener);
    }

    Handler RecordAndFindHandler(const ServedRequest& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        changed.notify_all();
        const auto route = routes.find(request.path);
        return route == routes.end() ? others : route->second;
    }

    void Answer(const ServedRequest& request, httplib::Response& response) {
        const Reply reply = RecordAndFindHandler(request)(request);
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.delivery == Reply::Delivery::Whole) {
            response.body = reply.body;
            return;
        }
        if (reply.delivery == Reply::Delivery::Slowly) {
            WriteSlowly(reply.body, response);
            return;
        }
        if (reply.delivery == Reply::Delivery::Never) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return isStopping; });
        }
        WriteCutOff(reply.body, response);
    }

    TemporaryFolder folder;
    std::string origin;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Handler> routes;
    Handler others = [](const ServedRequest&) { return Reply{.status = 404}; };
    std::vector<ServedRequest> requests;
    bool isStopping = false;

    std::unique_ptr<httplib::Server> server;
    std::jthread listener;
};

LoopbackServer::LoopbackServer(Scheme scheme) : _self(std::make_unique<Implementation>(scheme)) {}

LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::Route(const std::string& path, Handler handler) {
    const std::scoped_lock lock(_self->mutex);
    _self->routes[path] = std::move(handler);
}

void LoopbackServer::On(const std::string& path, Reply reply) {
    Route(path, [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void LoopbackServer::OnOthers(Handler handler) {
    const std::scoped_lock lock(_self->mutex);
    _self->others = std::move(handler);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return _self->origin + std::string(path);
}

std::filesystem::path LoopbackServer::CaFile() const {
    return _self->folder / kCaFileName;
}

std::vector<ServedRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_self->mutex);
    return _self->requests;
}

std::vector<ServedRequest> LoopbackServer::RequestsTo(std::string_view path) const {
    std::vector<ServedRequest> requests = Requests();
    std::erase_if(requests, [&](const ServedRequest& request) { return request.path != path; });
    return requests;
}

bool LoopbackServer::WaitForRequests(std::size_t count) const {
    std::unique_lock lock(_self->mutex);
    return _self->changed.wait_for(lock, kPatience,
                                   [&] { return _self->requests.size() >= count; });
}
