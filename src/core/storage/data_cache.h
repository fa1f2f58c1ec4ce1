#pragma once

#include "core/collections/dictionnary_extensions.h"
#include "core/settings/environment.h"
#include "core/storage/cached_data.h"

namespace Pelkor::Services::DevTools::Cache {

/// How a record is kept. By default: for ever, until a logout, in the current environment.
struct CacheOptions {
    std::int64_t time = -1;  ///< its lifetime in `timeUnit`s; negative for ever
    TIME_UNIT timeUnit = TIME_UNIT::Milliseconds;
    bool keepOnLogout = false;
    std::optional<Tessary::ENVIRONMENT> environment;
};

struct ReadOptions {
    std::shared_ptr<CachedData>* entry = nullptr;  ///< receives the record, valid or not
    bool forceReset = false;                       ///< has no effect
    std::optional<Tessary::ENVIRONMENT> environment;
};

/// The kit's memory across launches: JSON records that may expire, each one text in the key-value
/// store. Any thread may write; the store itself is written at once on the main thread, and in the
/// next frame when another asks.
///
/// Readers give null, or none, for a record that is absent or has expired. One that cannot be read
/// is logged and removed.
class DataCache {
    using Environment = std::optional<Tessary::ENVIRONMENT>;
    using JSONExtensions = Tools::Extensions::JSONExtensions;

public:
    /// Keeps the array itself, not a copy. Every other writer ends here.
    static void CacheJSONArray(const std::string& key, const Json& array,
                               const CacheOptions& options = {});
    static void CacheJSONObject(const std::string& key, const Json& object,
                                const CacheOptions& options = {});
    static void CacheValue(const std::string& key, const Json& value,
                           const CacheOptions& options = {});

    /// No list removes the key.
    template <class T>
    static void CacheList(const std::string& key,
                          const std::optional<Libs::JSON::RecordList<T>>& list,
                          const CacheOptions& options = {}) {
        list ? CacheList(key, *list, options) : RemoveOne(key, options.environment);
    }

    template <class T>
    static void CacheList(const std::string& key, const Libs::JSON::RecordList<T>& list,
                          const CacheOptions& options = {}) {
        CacheJSONArray(key, JSONExtensions::SetIntoJSONArray(list), options);
    }

    template <class T>
    static void CacheOne(const std::string& key, std::shared_ptr<T> record,
                         const CacheOptions& options = {}) {
        CacheList(key, Libs::JSON::RecordList<T>{std::move(record)}, options);
    }

    template <class Value>
    static void CacheDictionary(const std::string& key,
                                const OrderedMap<std::string, Value>& dictionary,
                                const CacheOptions& options = {}) {
        CacheJSONObject(key, Tools::Extensions::DictionnaryExtensions::ConvertToJSON(dictionary),
                        options);
    }

    template <class T>
    static void CacheListedDictionary(const std::string& key,
                                      const Libs::JSON::ListedRecordDictionary<T>& dictionary,
                                      const CacheOptions& options = {}) {
        CacheDictionary(key, dictionary, options);
    }

    /// The record's own array on the read that loads it from the store, and a copy after that.
    static Json GetJSONArray(const std::string& key, const ReadOptions& options = {});
    /// The record's own first element.
    static Json GetJSONObject(const std::string& key, const ReadOptions& options = {});
    static Json GetValue(const std::string& key, const Json& defaultValue = {},
                         const ReadOptions& options = {});

    /// The same record objects at every read, so a change to them is what the next write stores.
    template <class T>
    static std::optional<Libs::JSON::RecordList<T>> GetList(const std::string& key,
                                                            const ReadOptions& options = {}) {
        const std::shared_ptr<CachedData> entry = FindValid(key, options);
        try {
            return entry ? entry->ConvertToList<T>() : std::nullopt;
        } catch (const std::exception& error) {
            Discard(key, error, options.environment);
            return std::nullopt;
        }
    }

    template <class T>
    static std::shared_ptr<T> GetOne(const std::string& key, const ReadOptions& options = {}) {
        const auto records = GetList<T>(key, options);
        return records && !records->empty() ? records->front() : nullptr;
    }

    template <class T>
    static std::optional<Libs::JSON::RecordDictionary<T>> GetDictionary(
        const std::string& key, const ReadOptions& options = {}) {
        const Json object = GetJSONObject(key, options);
        return object.IsNull() ? std::nullopt
                               : std::optional(JSONExtensions::ConvertIntoDictionary<T>(object));
    }

    template <class T>
    static std::optional<Libs::JSON::ListedRecordDictionary<T>> GetListedDictionary(
        const std::string& key, const ReadOptions& options = {}) {
        const Json object = GetJSONObject(key, options);
        return object.IsNull()
                   ? std::nullopt
                   : std::optional(JSONExtensions::ConvertIntoListedDictionary<T>(object));
    }

    /// Whether the store holds the key; memory is not asked.
    static bool HasDataKey(const std::string& key, Environment environment = {});

    /// Does nothing unless the store holds the key.
    static void RemoveOne(const std::string& key, Environment environment = {});
    /// Removes every record that was not to be kept on logout.
    static void RemoveAll(Environment environment = {});
    /// Forgets what is in memory, and leaves the store as it is.
    static void ClearLists();

    /// The key in the store: outside production it bears the environment's name as a prefix.
    static std::string GetCacheKey(const std::string& key, Environment environment = {});

    /// Whole Unix milliseconds.
    static double GetTimeStamp();

private:
    static std::shared_ptr<CachedData> FindValid(const std::string& key,
                                                 const ReadOptions& options);
    static std::shared_ptr<CachedData> Load(const std::string& key, Environment environment);
    static void Discard(const std::string& key, const std::exception& error,
                        Environment environment);
};

}  // namespace Pelkor::Services::DevTools::Cache
