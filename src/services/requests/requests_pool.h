#pragma once

#include <optional>

#include "base/promise.h"
#include "services/requests/api_request.h"

namespace Pelkor::Services::DevTools::Request {

/// The requests that could not reach their host, stored until they can. Only staff requests are
/// ever sent again: the others are dropped when their turn comes.
class RequestsPool {
public:
    static constexpr const char* kCacheKey = "POOLED_REQUESTS";

    RequestsPool();

    /// Keeps a copy without the member's token.
    void AddRequest(const APIRequest& request);

    /// Sends the requests in order, and resolves once none is left. A failure that is worth another
    /// try rejects, and leaves its request first. Callers share a flush that is under way.
    Promise<bool> Flush(bool isSDKInit);

private:
    Promise<bool> SendAll();
    void Store() const;

    Libs::JSON::RecordList<APIRequest> _pooledRequests;
    std::optional<Promise<bool>> _flush;
};

}  // namespace Pelkor::Services::DevTools::Request
