#pragma once

#include <algorithm>

#include "core/storage/data_cache.h"
#include "services/requests/request_handler.h"

namespace Pelkor::Services::DevTools {

namespace Request {
class RequestsPool;
}

/// What to read from the back end, and how to keep it.
struct DataQuery {
    std::string route;
    std::optional<std::string> dataKey;  ///< the member of the envelope's data to take
    std::optional<std::string> serverUrl;
    Json parameters;
    std::optional<std::string> cacheKey;  ///< none for no caching
    bool useOrgSlug = true;               ///< these two, and the server, count for staff alone
    bool useAppSlug = true;
    std::optional<std::string> pathInStreamingAssets;  ///< a key of the packaged static data
    bool adminUse = false;
    bool poolRequest = false;  ///< keeps the request for later when the host cannot be resolved
    bool forceReset = false;   ///< for staff: passes over the cached and the packaged data
    bool needSDKInitialized = true;
    std::optional<Request::FormFile> file;
    int nbCacheTime = 3;
    Cache::TIME_UNIT timeUnit = Cache::TIME_UNIT::Hours;
    std::optional<Tessary::ENVIRONMENT> environment;
};

/// Reads back-end data cache first. A valid cached copy answers without a request; an expired copy,
/// or else packaged data, answers at once while a fetch refreshes the cache.
///
/// Only staff requests and public routes are ever fetched, so play never waits on the network.
class DataLoader {
    template <class T>
    using List = Libs::JSON::RecordList<T>;
    using DataCache = Cache::DataCache;
    using JSONExtensions = Tools::Extensions::JSONExtensions;

public:
    static Promise<Json> GetJSONArray(const DataQuery& query);

    /// A fetched record that `IsSame` as a cached one updates it, and is answered by it.
    template <class T>
    static Promise<List<T>> GetData(const DataQuery& query, bool isList) {
        const std::shared_ptr<Cache::CachedData> entry = FindEntry(query);
        if (entry && entry->IsValid()) {
            return Promise<List<T>>::Attempt([&] { return RecordsOf<T>(*entry); });
        }
        Promise<List<T>> fetch = GetInternetArray(query, isList).Then([query](const Json& array) {
            return Merge(JSONExtensions::ConvertIntoList<T>(array).value_or(List<T>()), query);
        });
        const Json packaged = entry ? Json() : FindPackaged(query).AsArray();
        if (!entry && packaged.IsNull()) {
            return fetch;
        }
        fetch.Ignore();
        return Promise<List<T>>::Attempt([&] {
            return entry ? RecordsOf<T>(*entry)
                         : Keep(*JSONExtensions::ConvertIntoList<T>(packaged), query);
        });
    }

    template <class T>
    static Promise<List<T>> GetList(const DataQuery& query) {
        return GetData<T>(query, true);
    }

    /// Null when there is no record.
    template <class T>
    static Promise<std::shared_ptr<T>> GetOne(const DataQuery& query) {
        return GetData<T>(query, false).Then([](const List<T>& records) {
            return records.empty() ? nullptr : records.front();
        });
    }

    /// Each member's name is its record's id. Here an expired copy counts as none.
    template <class T>
    static Promise<Libs::JSON::RecordDictionary<T>> GetMap(DataQuery query) {
        using Map = Libs::JSON::RecordDictionary<T>;
        if (const auto entry = FindEntry(query);
            entry && entry->IsValid() && entry->Data[0].IsObject()) {
            return Promise<Map>::Attempt(
                [&] { return JSONExtensions::ConvertIntoDictionary<T>(entry->Data[0]); });
        }
        query.file.reset();
        const auto convertAndKeep = [query](const Json& object) {
            Map records = JSONExtensions::ConvertIntoDictionary<T>(object);
            if (query.cacheKey) {
                DataCache::CacheDictionary(*query.cacheKey, records, OptionsOf(query));
            }
            return records;
        };
        Promise<Map> fetch = GetInternetObject(query).Then(convertAndKeep);
        const Json packaged = FindPackaged(query).AsObject();
        if (packaged.IsNull()) {
            return fetch;
        }
        fetch.Ignore();
        return Promise<Json>::Resolved(packaged).Then(convertAndKeep);
    }

    /// The fetches alone. Without `isList` the array holds the one object that was asked for.
    static Promise<Json> GetInternetArray(const DataQuery& query, bool isList);
    static Promise<Json> GetInternetObject(const DataQuery& query);

    static Request::RequestsPool& REQUESTS_POOL();
    static Promise<bool> FlushRequestsPool(bool isSDKInit);

private:
    static Cache::CacheOptions OptionsOf(const DataQuery& query);

    /// The cached record, valid or expired, and the packaged data; null when the read is forced.
    static std::shared_ptr<Cache::CachedData> FindEntry(const DataQuery& query);
    static Json FindPackaged(const DataQuery& query);

    template <class T>
    static List<T> RecordsOf(Cache::CachedData& entry) {
        return entry.ConvertToList<T>().value_or(List<T>());
    }

    template <class T>
    static List<T> Keep(List<T> records, const DataQuery& query) {
        if (query.cacheKey) {
            DataCache::CacheList(*query.cacheKey, records, OptionsOf(query));
        }
        return records;
    }

    template <class T>
    static List<T> Merge(List<T> fresh, DataQuery query) {
        query.forceReset = false;
        const std::shared_ptr<Cache::CachedData> entry = FindEntry(query);
        const List<T> cached = entry ? RecordsOf<T>(*entry) : List<T>();
        for (std::shared_ptr<T>& record : fresh) {
            const auto same =
                std::ranges::find_if(cached, [&](const auto& old) { return record->IsSame(*old); });
            if (same != cached.end()) {
                (*same)->Update(*record);
                record = *same;
            }
        }
        return Keep(std::move(fresh), query);
    }
};

}  // namespace Pelkor::Services::DevTools
