#include "analytics/velometry/http_client_manager.h"

#include "base/text/strings.h"
#include "engine/http.h"

namespace Pelkor::HTTPClient::Manager {

namespace {

using Platform::HttpResponse;

constexpr double kTimeout = 100;  ///< real seconds for which one request may hold the queue

bool IsAbsolute(const std::string& address) {
    const std::string lowered = Strings::ToLower(address);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

}  // namespace

Task<HttpResponse> HttpClientManager::PostAsync(const std::string& endpoint, Content content,
                                                Headers headers) {
    if (!IsAbsolute(endpoint)) {
        return Task<HttpResponse>::Rejected("The address is not an absolute http or https one");
    }
    Promise<HttpResponse> response;
    _queue.push_back(
        {CreatePostMessage(endpoint, std::move(headers), std::move(content)), response});
    FlushRequestsQueue();
    return response;
}

Task<HttpResponse> HttpClientManager::PostJsonAsync(const std::string& endpoint, std::string json,
                                                    Headers headers) {
    headers.emplace_back("Accept", "application/json");
    return PostAsync(endpoint, {"text/plain; charset=utf-8", std::move(json)}, std::move(headers));
}

Platform::HttpRequest HttpClientManager::CreatePostMessage(const std::string& address,
                                                           Headers headers, Content content) {
    headers.emplace_back("Content-Type", std::move(content.type));
    return {
        .method = Platform::HttpMethod::Post,
        .url = address,
        .headers = std::move(headers),
        .body = std::move(content.body),
        .timeoutSeconds = kTimeout,
    };
}

Task<> HttpClientManager::FlushRequestsQueue() {
    if (std::exchange(_processingQueue, true)) {
        co_return;
    }
    while (!_queue.empty()) {
        QueueModel next = std::move(_queue.front());
        _queue.pop_front();
        const Promise<HttpResponse> answer = Engine::Http::Send(std::move(next.RequestMessage));
        const HttpResponse response = co_await answer;
        if (response.error) {
            next.ResponseMessage.Reject(*response.error);
        } else {
            next.ResponseMessage.Resolve(response);
        }
    }
    _processingQueue = false;
}

}  // namespace Pelkor::HTTPClient::Manager
