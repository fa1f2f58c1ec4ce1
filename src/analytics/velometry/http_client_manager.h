#pragma once

#include <deque>

#include "core/singletons/singleton.h"
#include "engine/routines/task.h"
#include "platform/http_message.h"

namespace Pelkor::HTTPClient::Manager {

/// Sends POST requests one at a time, in the order in which they were asked for. Main thread only.
///
/// A response of any status resolves its task. A request that gets none rejects its own, and the
/// queue goes on.
class HttpClientManager : public Tools::Class::Singleton<HttpClientManager> {
public:
    using Headers = Platform::HttpFields;

    struct Content {
        std::string type;
        std::string body;
    };

    static Headers RequestHeaders() { return {}; }

    Task<Platform::HttpResponse> PostAsync(const std::string& endpoint, Content content,
                                           Headers headers = {});

    /// Accepts JSON, and sends its own as plain text.
    Task<Platform::HttpResponse> PostJsonAsync(const std::string& endpoint, std::string json,
                                               Headers headers = {});

private:
    struct QueueModel {
        Platform::HttpRequest RequestMessage;
        Promise<Platform::HttpResponse> ResponseMessage;
    };

    static Platform::HttpRequest CreatePostMessage(const std::string& address, Headers headers,
                                                   Content content);
    Task<> FlushRequestsQueue();

    std::deque<QueueModel> _queue;
    bool _processingQueue = false;
};

}  // namespace Pelkor::HTTPClient::Manager
