/*
 * Keeps a stored queue of requests and sends them again one at a time, front first. The queue is
 * read from the cache on construction and written back after each addition and removal, so a
 * restart resumes with the requests still waiting. Flush starts the SendAll coroutine or hands out
 * the one still pending.
 */
#include "services/requests/requests_pool.h"

#include <algorithm>

#include "core/storage/data_cache.h"
#include "engine/routines/task.h"
#include "services/requests/request_handler.h"

namespace Pelkor::Services::DevTools::Request {
namespace {

using Cache::DataCache;

/// Refusals that sending again cannot mend.
constexpr ERROR_STATUS kFinalRefusals[] = {ERROR_STATUS::ALREADY_OPERATED, ERROR_STATUS::UNGIVEN_X,
                                           ERROR_STATUS::USER_NOT_FOUND, ERROR_STATUS::WRONG_TOKEN,
                                           ERROR_STATUS::NOT_LOGGED_IN};

// The round trip through text makes a separate object, so removing the token leaves the caller's
// parameters alone.
Json CopyWithoutToken(const Json& parameters) {
    Json copy = Json::Parse(parameters.ToString());
    copy.Remove("token");
    return copy;
}

/// From a copy, since sending adds the token and the pool may be stored meanwhile.
Promise<APIResponse> Send(const APIRequest& request) {
    return RequestHandler::PostAsAdmin(request.Route, CopyWithoutToken(request.Parameters),
                                       {.destination = {.useAppSlug = request.UseAppSlug}});
}

}  // namespace

RequestsPool::RequestsPool()
    : _pooledRequests(DataCache::GetList<APIRequest>(kCacheKey).value_or(
          Libs::JSON::RecordList<APIRequest>())) {}

void RequestsPool::AddRequest(const APIRequest& request) {
    _pooledRequests.push_back(std::make_shared<APIRequest>(
        request.Route, CopyWithoutToken(request.Parameters), request.UseAppSlug));
    Store();
}

Promise<bool> RequestsPool::Flush(bool /*isSDKInit*/) {
    if (!_flush || !_flush->IsPending()) {
        _flush = SendAll();
    }
    return *_flush;
}

Task<bool> RequestsPool::SendAll() {
    while (!_pooledRequests.empty()) {
        try {
            if (_pooledRequests.front()->UseAdmin()) {
                co_await Send(*_pooledRequests.front());
            }
        } catch (const PelkorError& refusal) {
            // A final refusal falls through to the removal below. Any other one is rethrown before
            // it, so the request stays first and stored.
            if (std::ranges::find(kFinalRefusals, refusal.Code) == std::end(kFinalRefusals)) {
                throw;
            }
        }
        // AddRequest may append while a send is awaited; the front stays the same, and the loop
        // reaches the newcomer too.
        _pooledRequests.erase(_pooledRequests.begin());
        Store();
    }
    co_return true;
}

void RequestsPool::Store() const {
    DataCache::CacheList(kCacheKey, _pooledRequests);
}

}  // namespace Pelkor::Services::DevTools::Request
