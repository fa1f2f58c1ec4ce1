#pragma once

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http_message.h"

/// A request as the server received it.
struct ServedRequest {
    std::string method;
    std::string target;  ///< the path and the query, as they were sent
    std::string path;    ///< decoded, without the query
    Platform::HttpFields headers;
    std::string body;  ///< empty for a multipart form

    /// The decoded fields of a form of either kind, in order, without its files.
    Platform::HttpFields fields;
    /// Every part of a multipart form, in order.
    std::vector<Platform::HttpPart> parts;

    /// Whatever the case of the name.
    std::optional<std::string> Header(std::string_view name) const;
    std::optional<std::string> Field(std::string_view name) const;
};

struct Reply {
    enum class Delivery {
        Whole,
        CutOff,  ///< the connection closes half way through the body
        Never,   ///< the connection stays open and silent for as long as the server lives
        Slowly,  ///< the body comes a byte at a time, a tenth of a second after the one before
    };

    int status = 200;
    std::string body;
    Platform::HttpFields headers;
    Delivery delivery = Delivery::Whole;
};

/// A real web server on a free port of this machine, which records every request.
///
///     LoopbackServer server;
///     server.On("/ping", {.body = "pong"});
///     client.Send({.url = server.Url("/ping")}, ...);
class LoopbackServer {
public:
    enum class Scheme { Http, Https };
    /// Runs on one of the server's threads, perhaps beside others.
    using Handler = std::function<Reply(const ServedRequest& request)>;

    /// An address at which nothing listens.
    static constexpr const char* kDeadUrl = "http://127.0.0.1:1";

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// Answers GET and POST at the path from now on, in place of any earlier answer.
    void On(const std::string& path, Reply reply);
    /// A template, so that a braced reply is never tried as a handler: clang fails at that.
    template <std::invocable<const ServedRequest&> Function>
    void On(const std::string& path, Function handler) {
        Route(path, Handler(std::move(handler)));
    }
    /// Answers every other path, which until then gets a 404.
    void OnOthers(Handler handler);

    /// Such as "http://127.0.0.1:40123", followed by the path.
    std::string Url(std::string_view path = "") const;

    /// The file that a client must trust in order to reach this server over HTTPS.
    std::filesystem::path CaFile() const;

    /// The requests so far, in order of arrival. Each is recorded before it is answered.
    std::vector<ServedRequest> Requests() const;
    std::vector<ServedRequest> RequestsTo(std::string_view path) const;

    /// Blocks until so many requests have arrived in all; false if they have not within 20 seconds.
    bool WaitForRequests(std::size_t count) const;

private:
    void Route(const std::string& path, Handler handler);

    struct Implementation;
    std::unique_ptr<Implementation> _self;
};
