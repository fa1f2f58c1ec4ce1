#include "platform/http_client.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "base/log.h"
#include "platform/http_transfer.h"

namespace Platform {
namespace {

constexpr int kLongestSleep = 60'000;  ///< milliseconds; new work and curl's timers cut it short

/// How long the worker sleeps while transfers run, so that each notices a silence soon after it
/// has lasted too long: libcurl wakes for no silence by itself.
int SleepWhileRunning(std::chrono::duration<double> longestSilence) {
    const auto tenth = std::chrono::duration_cast<std::chrono::milliseconds>(longestSilence / 10);
    return static_cast<int>(std::clamp<std::int64_t>(tenth.count(), 10, 1000));
}

/// Keeps libcurl initialised while it lives.
struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

}  // namespace

class HttpClient::Worker {
public:
    explicit Worker(HttpClient& client)
        : _client(client), _sleepWhileRunning(SleepWhileRunning(client._options.longestSilence)) {}

    void Add(HttpRequest request, Callback callback) {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back({std::move(request), std::move(callback)});
        WakeUp();
    }

    ~Worker() {
        const std::scoped_lock lock(_mutex);
        _thread.request_stop();
        WakeUp();
    }

private:
    struct Waiting {
        HttpRequest request;
        Callback callback;
    };
    struct Running {
        std::unique_ptr<HttpTransfer> transfer;
        Callback callback;
    };

    void WakeUp() { curl_multi_wakeup(_multi.get()); }

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            StartWaiting();
            int stillRunning = 0;
            curl_multi_perform(_multi.get(), &stillRunning);
            FinishDone(stop);
            const int sleep = _running.empty() ? kLongestSleep : _sleepWhileRunning;
            curl_multi_poll(_multi.get(), nullptr, 0, sleep, nullptr);
        }
        for (const auto& [handle, running] : _running) {
            curl_multi_remove_handle(_multi.get(), handle);
        }
    }

    std::vector<Waiting> TakeWaiting() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_waiting, {});
    }

    void StartWaiting() {
        for (auto& [request, callback] : TakeWaiting()) {
            try {
                auto transfer = std::make_unique<HttpTransfer>(request, _client._options);
                CURL* handle = transfer->Handle();
                curl_multi_add_handle(_multi.get(), handle);
                _running.emplace(handle, Running{std::move(transfer), std::move(callback)});
            } catch (const std::exception& refusal) {
                Answer(std::move(callback), {.error = refusal.what()});
            }
        }
    }

    void FinishDone(const std::stop_token& stop) {
        int queued = 0;
        while (!stop.stop_requested()) {
            const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued);
            if (message == nullptr) {
                return;
            }
            const CURLcode result = message->data.result;
            auto [transfer, callback] = std::move(_running.extract(message->easy_handle).mapped());
            curl_multi_remove_handle(_multi.get(), transfer->Handle());
            Answer(std::move(callback), transfer->TakeResponse(result));
        }
    }

    void Answer(Callback callback, HttpResponse response) {
        Log::Guarded([&] { callback(std::move(response)); });
        // Whoever waits for the client to be idle may count on the captures being gone too.
        callback = nullptr;
        _client.CountFinished();
    }

    HttpClient& _client;
    const int _sleepWhileRunning;  ///< milliseconds
    CurlLibrary _library;
    Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    std::map<CURL*, Running> _running;  ///< the worker thread's own
    std::mutex _mutex;
    std::vector<Waiting> _waiting;
    /// Last, so that it starts after the rest is made and is joined before the rest goes.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

HttpClient::HttpClient(HttpOptions options) : _options(std::move(options)) {}

HttpClient::~HttpClient() {
    // A callback that is running now may still send.
    std::unique_lock lock(_mutex);
    _isClosing = true;
    lock.unlock();
    _worker.reset();
}

void HttpClient::Send(HttpRequest request, Callback callback) {
    const std::scoped_lock lock(_mutex);
    if (_isClosing) {
        return;
    }
    if (!_worker) {
        _worker = std::make_unique<Worker>(*this);
    }
    _worker->Add(std::move(request), std::move(callback));
    ++_inFlight;
}

int HttpClient::InFlight() const {
    const std::scoped_lock lock(_mutex);
    return _inFlight;
}

bool HttpClient::WaitUntilIdle(std::chrono::duration<double> limit) {
    std::unique_lock lock(_mutex);
    return _finished.wait_for(lock, limit, [this] { return _inFlight == 0; });
}

void HttpClient::CountFinished() {
    const std::scoped_lock lock(_mutex);
    --_inFlight;
    _finished.notify_all();
}

}  // namespace Platform
