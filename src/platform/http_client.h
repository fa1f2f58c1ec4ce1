#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/http_message.h"

namespace Platform {

struct HttpOptions {
    /// Certificate authorities to trust in place of the system's; empty for the system's.
    std::filesystem::path caFile;
    std::size_t largestBody = 64 * 1024 * 1024;  ///< bytes; a longer answer is an error
    /// A request without a time limit of its own fails once nothing has arrived, or been sent, for
    /// this long.
    std::chrono::duration<double> longestSilence = std::chrono::minutes(1);
};

/// Whether the address leads to this machine: to localhost, 127.0.0.0/8 or [::1]. A malformed one
/// does not.
bool LeadsToThisMachine(const std::string& url);

/// Sends HTTP requests side by side on one worker thread, which starts with the first of them.
/// Any thread may call.
///
/// It speaks http and https alone, also when it follows a redirect, and follows one from https to
/// https alone. It verifies certificates and reuses connections. The environment's proxy serves
/// every host but this machine.
class HttpClient {
public:
    using Callback = std::function<void(HttpResponse response)>;

    explicit HttpClient(HttpOptions options = {});
    /// Abandons the requests in flight at once, without calling them back.
    ~HttpClient();

    /// Returns at once. The callback runs once, on the worker thread, whatever becomes of the
    /// request.
    void Send(HttpRequest request, Callback callback);

    /// The number of requests whose callback has not yet returned.
    int InFlight() const;

    /// Blocks until every callback has run, and gives false if the limit comes first.
    bool WaitUntilIdle(std::chrono::duration<double> limit);

private:
    class Worker;

    void CountFinished();

    const HttpOptions _options;
    mutable std::mutex _mutex;
    std::condition_variable _finished;
    int _inFlight = 0;
    bool _isClosing = false;
    std::unique_ptr<Worker> _worker;
};

}  // namespace Platform
