/*
 * Keeps expiring JSON records in a mutex-guarded memory map backed by the key-value store. A write
 * puts the record in memory first, then a main-thread step copies it to the store. A read tries
 * memory, loads from the store on a miss, and checks the lifetime last. Beside the records runs an
 * index of the keys that a logout removes, which is saved under a key of its own.
 */
#include "core/storage/data_cache.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "base/json/json_serializer.h"
#include "core/logging/vantle_log.h"
#include "core/scheduling/main_thread_executor.h"
#include "core/settings/symbols_manager.h"
#include "core/settings/workspace_settings.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "platform/key_value_store.h"

namespace Pelkor::Services::DevTools::Cache {
namespace {

using Tessary::ENVIRONMENT;
using Tessary::WorkspaceSettings;

const std::string kIndexKey = "key_for_keys";

Platform::KeyValueStore& Store() {
    return Engine::Runtime::Current().Store();
}

/// The records in memory, and the index of the keys that a logout removes. Any thread may call.
class Memory {
public:
    // An index that is absent or cannot be parsed falls back to a null Json instead of throwing.
    Memory() {
        const std::string text = Store().GetText(DataCache::GetCacheKey(kIndexKey)).value_or("");
        for (const Json& key : Json::TryParse(text).value_or(Json()).Children()) {
            _index.push_back(key.Value());
        }
    }

    // Returns a shared pointer, so a record in use survives its removal from the map by another
    // thread.
    std::shared_ptr<CachedData> Find(const std::string& key) {
        const std::scoped_lock lock(_mutex);
        const auto found = _records.find(key);
        return found == _records.end() ? nullptr : found->second;
    }

    void Put(const std::string& key, std::shared_ptr<CachedData> record) {
        const std::scoped_lock lock(_mutex);
        _records[key] = std::move(record);
    }

    /// Gives the record that stands, since another thread may have written a newer one meanwhile.
    std::shared_ptr<CachedData> PutUnlessPresent(const std::string& key,
                                                 std::shared_ptr<CachedData> record) {
        const std::scoped_lock lock(_mutex);
        return _records.try_emplace(key, std::move(record)).first->second;
    }

    void Remove(const std::string& key) {
        const std::scoped_lock lock(_mutex);
        _records.erase(key);
        std::erase(_index, key);
    }

    // The index stays, so RemoveAll still knows which stored keys to delete.
    void ForgetRecords() {
        const std::scoped_lock lock(_mutex);
        _records.clear();
    }

    /// Whether the key was new to the index.
    bool AddToIndex(const std::string& key) {
        const std::scoped_lock lock(_mutex);
        const bool isNew = std::ranges::find(_index, key) == _index.end();
        if (isNew) {
            _index.push_back(key);
        }
        return isNew;
    }

    // Returns a copy: RemoveAll walks it while RemoveOne erases keys from the live index.
    std::vector<std::string> Index() {
        const std::scoped_lock lock(_mutex);
        return _index;
    }

private:
    std::mutex _mutex;
    std::map<std::string, std::shared_ptr<CachedData>> _records;
    std::vector<std::string> _index;
};

// On the main thread the store is up to date when the caller returns; from another thread the step
// is only queued.
void OnMainThread(std::function<void()> storeStep) {
    if (Context::Current().IsMainThread()) {
        storeStep();
    } else {
        MainThreadExecutor::ExecuteInFrame(std::move(storeStep));
    }
}

void WriteIndex(std::optional<ENVIRONMENT> environment) {
    Store().SetText(DataCache::GetCacheKey(kIndexKey, environment),
                    JsonSerializer::Serialize(State<Memory>().Index()));
}

/// The record and the index go into one save, so that a kill cannot part them.
void WriteRecord(const std::string& key, const CacheOptions& options) {
    // The record is looked up when the step runs, not captured when it was queued. A record
    // removed in between is not written back, and of two queued writes both store the newer
    // record.
    const std::shared_ptr<CachedData> record = State<Memory>().Find(key);
    if (!record) {
        return;
    }
    Store().SetText(DataCache::GetCacheKey(key, options.environment), record->ToString());
    // The order of the test matters: a record kept on logout never enters the index. The index is
    // rewritten only when it gained a key.
    if (!options.keepOnLogout && State<Memory>().AddToIndex(key)) {
        WriteIndex(options.environment);
    }
    Store().Save();
}

std::int64_t LifetimeOf(const CacheOptions& options) {
    std::int64_t milliseconds = 0;
    // Two Days give 2 * 86,400,000 = 172,800,000 ms. The default of -1 stays negative and so never
    // expires, and a product too large for 64 bits becomes -1 as well.
    const bool isEndless = __builtin_mul_overflow(
        options.time, static_cast<std::int64_t>(options.timeUnit), &milliseconds);
    return isEndless ? -1 : milliseconds;
}

}  // namespace

void DataCache::CacheJSONArray(const std::string& key, const Json& array,
                               const CacheOptions& options) {
    // Memory must be filled before the store step, which on the main thread runs at once and reads
    // the record from there.
    State<Memory>().Put(key,
                        std::make_shared<CachedData>(array, LifetimeOf(options), GetTimeStamp()));
    OnMainThread([key, options] { WriteRecord(key, options); });
}

void DataCache::CacheJSONObject(const std::string& key, const Json& object,
                                const CacheOptions& options) {
    // An object is stored as an array of one element, which is why GetJSONObject reads element 0.
    CacheJSONArray(key, Json::Array().Add(object), options);
}

void DataCache::CacheValue(const std::string& key, const Json& value, const CacheOptions& options) {
    // A value needs a wrapper to fit the array of objects: 5 is kept as [{"value":5}], and
    // GetValue unwraps it.
    CacheJSONObject(key, Json::Object({{"value", value}}), options);
}

Json DataCache::GetJSONArray(const std::string& key, const ReadOptions& options) {
    // Asked before FindValid, which itself puts a loaded record into memory and would hide the
    // difference.
    const bool wasInMemory = State<Memory>().Find(key) != nullptr;
    const std::shared_ptr<CachedData> entry = FindValid(key, options);
    if (!entry) {
        return {};
    }
    const Json array = entry->GetJSONArray();
    // The round trip through text makes a deep copy, so the caller's changes do not reach the
    // cached record.
    return wasInMemory ? Json::TryParse(array.ToString()).value_or(Json()) : array;
}

Json DataCache::GetJSONObject(const std::string& key, const ReadOptions& options) {
    const std::shared_ptr<CachedData> entry = FindValid(key, options);
    return entry ? entry->Data[0].AsObject() : Json();
}

Json DataCache::GetValue(const std::string& key, const Json& defaultValue,
                         const ReadOptions& options) {
    const Json object = GetJSONObject(key, options);
    // The default covers an absent or expired record only; a record that holds a null value gives
    // that null.
    return object.IsNull() ? defaultValue : object["value"];
}

bool DataCache::HasDataKey(const std::string& key, Environment environment) {
    return Store().Has(GetCacheKey(key, environment));
}

void DataCache::RemoveOne(const std::string& key, Environment environment) {
    if (!HasDataKey(key, environment)) {
        return;
    }
    // Memory and index drop the key at once, on the calling thread, so the index written in the
    // step below no longer lists it.
    State<Memory>().Remove(key);
    OnMainThread([key, environment] {
        Store().Delete(GetCacheKey(key, environment));
        WriteIndex(environment);
        Store().Save();
    });
}

void DataCache::RemoveAll(Environment environment) {
    const std::vector<std::string> keys = State<Memory>().Index();
    // Goes from the newest indexed key to the oldest, and skips the keys that the store does not
    // hold.
    std::for_each(keys.rbegin(), keys.rend(),
                  [&](const std::string& key) { RemoveOne(key, environment); });
}

void DataCache::ClearLists() {
    State<Memory>().ForgetRecords();
}

std::string DataCache::GetCacheKey(const std::string& key, Environment environment) {
    // The current environment is fetched even when one is given, since value_or evaluates its
    // argument first.
    const ENVIRONMENT chosen = environment.value_or(WorkspaceSettings::GetEnvironment());
    const bool isBare = chosen == ENVIRONMENT::PRODUCTION || key == WorkspaceSettings::CACHE_KEY ||
                        key == SymbolsManager::CACHE_KEY;
    // The workspace settings and the symbols keep one bare key in every environment; any other key
    // outside production becomes the environment's text, an underscore and the key.
    return isBare ? key : TextOf(chosen) + '_' + key;
}

double DataCache::GetTimeStamp() {
    using namespace std::chrono;
    // A double holds whole numbers exactly up to 2^53, far above today's millisecond counts, so no
    // precision is lost.
    return static_cast<double>(
        duration_cast<milliseconds>(Engine::Time::Calendar().time_since_epoch()).count());
}

std::shared_ptr<CachedData> DataCache::FindValid(const std::string& key,
                                                 const ReadOptions& options) {
    std::shared_ptr<CachedData> entry = State<Memory>().Find(key);
    if (!entry) {
        entry = Load(key, options.environment);
    }
    // Handed out before the validity check, so a caller can still use an expired record. Expiry
    // does not remove it from memory or the store.
    if (options.entry != nullptr) {
        *options.entry = entry;
    }
    return entry && entry->IsValid() ? entry : nullptr;
}

std::shared_ptr<CachedData> DataCache::Load(const std::string& key, Environment environment) {
    const std::string text = Store().GetText(GetCacheKey(key, environment)).value_or("");
    // An absent text and an empty one both count as no record, and nothing is discarded.
    if (text.empty()) {
        return nullptr;
    }
    try {
        const Json json = Json::Parse(text);
        if (!json.IsObject()) {
            // Valid JSON of the wrong shape, such as [1], takes the same path as broken text: the
            // catch below removes the key and logs.
            throw JsonParseError("The stored record is no JSON object");
        }
        return State<Memory>().PutUnlessPresent(key, std::make_shared<CachedData>(json));
    } catch (const JsonParseError& error) {
        Discard(key, error, environment);
        return nullptr;
    }
}

void DataCache::Discard(const std::string& key, const std::exception& error,
                        Environment environment) {
    // Removed first, since whoever listens to the log may read this very key.
    RemoveOne(key, environment);
    UI::LogConsole::VantleLog::LogError("Error : " + TextOf(error));
}

}  // namespace Pelkor::Services::DevTools::Cache
