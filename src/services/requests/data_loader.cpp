#include "services/requests/data_loader.h"

#include "base/log.h"
#include "core/singletons/vantle_static_data.h"
#include "services/requests/requests_pool.h"

namespace Pelkor::Services::DevTools {
namespace {

using namespace Request;

bool IsForced(const DataQuery& query) {
    return query.adminUse && query.forceReset;
}

Promise<APIResponse> Post(const DataQuery& query) {
    if (!query.adminUse) {
        return RequestHandler::Post(query.route, query.parameters, query.needSDKInitialized,
                                    query.file);
    }
    const Destination destination{query.serverUrl, query.useOrgSlug, query.useAppSlug};
    return RequestHandler::PostAsAdmin(query.route, query.parameters,
                                       {.destination = destination, .file = query.file});
}

/// The envelope's data, or the refusal when the gate is closed to the query.
Promise<Json> Fetch(const DataQuery& query, const std::string& refusal) {
    if (!query.adminUse && query.route.find("public") == std::string::npos) {
        return Promise<Json>::Rejected(refusal);
    }
    const auto flushed =
        query.poolRequest ? DataLoader::FlushRequestsPool(false) : Promise<bool>::Resolved(true);
    return flushed.Then([query] { return Post(query); })
        .Then([](const APIResponse& response) { return response.Data; })
        .Catch([query](const std::exception_ptr& error) {
            if (query.poolRequest && Log::MessageOf(error) == "Cannot resolve destination host") {
                DataLoader::REQUESTS_POOL().AddRequest(
                    {query.route, query.parameters, query.useAppSlug});
            }
            return Promise<Json>::Rejected(error);
        });
}

/// An answer of another shape is a failure, lest it replace good cached data with nothing.
Json Require(Json data, const DataQuery& query) {
    if (data.IsNull()) {
        throw std::runtime_error("The answer lacks " + query.dataKey.value_or("its data"));
    }
    return data;
}

Json ObjectIn(const Json& data, const DataQuery& query) {
    return Require((query.dataKey ? data[*query.dataKey] : data).AsObject(), query);
}

}  // namespace

Promise<Json> DataLoader::GetJSONArray(const DataQuery& query) {
    const std::shared_ptr<Cache::CachedData> entry = FindEntry(query);
    if (entry && entry->IsValid()) {
        return Promise<Json>::Resolved(
            DataCache::GetJSONArray(*query.cacheKey, {.environment = query.environment}));
    }
    Promise<Json> fetch = GetInternetArray(query, true).Then([query](const Json& array) {
        if (query.cacheKey) {
            DataCache::CacheJSONArray(*query.cacheKey, array, OptionsOf(query));
        }
        return array;
    });
    const Json atHand = entry ? entry->GetJSONArray() : FindPackaged(query).AsArray();
    if (atHand.IsNull()) {
        return fetch;
    }
    fetch.Ignore();
    return Promise<Json>::Resolved(atHand);
}

Promise<Json> DataLoader::GetInternetArray(const DataQuery& query, bool isList) {
    return Fetch(query, "OFFLINE SELECTED").Then([query, isList](const Json& data) -> Json {
        if (!isList) {
            return Json::Array().Add(ObjectIn(data, query));
        }
        if (!query.dataKey) {
            throw std::invalid_argument("dataKey should be defined");
        }
        return Require(data[*query.dataKey].AsArray(), query);
    });
}

Promise<Json> DataLoader::GetInternetObject(const DataQuery& query) {
    return Fetch(query, "SETUP NO INTERNET").Then([query](const Json& data) {
        return ObjectIn(data, query);
    });
}

RequestsPool& DataLoader::REQUESTS_POOL() {
    return State<RequestsPool>();
}

Promise<bool> DataLoader::FlushRequestsPool(bool isSDKInit) {
    return REQUESTS_POOL().Flush(isSDKInit);
}

Cache::CacheOptions DataLoader::OptionsOf(const DataQuery& query) {
    return {
        .time = query.nbCacheTime, .timeUnit = query.timeUnit, .environment = query.environment};
}

std::shared_ptr<Cache::CachedData> DataLoader::FindEntry(const DataQuery& query) {
    std::shared_ptr<Cache::CachedData> entry;
    if (query.cacheKey && !IsForced(query)) {
        DataCache::GetJSONObject(*query.cacheKey,
                                 {.entry = &entry, .environment = query.environment});
    }
    return entry && entry->Data.IsArray() ? entry : nullptr;
}

Json DataLoader::FindPackaged(const DataQuery& query) {
    const auto text =
        Tools::VantleData::VantleStaticData::Get(query.pathInStreamingAssets.value_or(""));
    return text && !IsForced(query) ? Json::TryParse(*text).value_or(Json()) : Json();
}

}  // namespace Pelkor::Services::DevTools
