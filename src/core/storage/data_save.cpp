#include "core/storage/data_save.h"

#include <algorithm>
#include <set>

#include "base/context.h"
#include "core/logging/vantle_log.h"
#include "core/storage/data_cache.h"
#include "engine/time.h"

namespace Pelkor::Services::CustomUserData {
namespace {

using DevTools::Cache::DataCache;
using DevTools::Request::BackEnd;

constexpr std::string_view kNull = "null";

/// When the values are next offered to the back end. An absent limit is switched off.
struct PushSchedule {
    void RestoreDefaultLimits() {
        maxSeconds = DataSave::DEFAULT_MAX_TIME_PUSH;
        maxWrites = DataSave::DEFAULT_MAX_SET_PUSH;
    }

    /// Whether a push is due with this write; the count and the time then start again.
    bool CountWrite() {
        const auto now = Engine::Time::Calendar();
        ++writes;
        const bool isDue = (maxWrites && writes >= *maxWrites) ||
                           (maxSeconds && now - lastPush >= std::chrono::seconds(*maxSeconds));
        if (isDue) {
            writes = 0;
            lastPush = now;
        }
        return isDue;
    }

    std::optional<int> maxSeconds;
    std::optional<int> maxWrites;
    std::int64_t writes = 0;
    std::chrono::system_clock::time_point lastPush = Engine::Time::Calendar();
};

struct Values {
    Values() { State<PushSchedule>().RestoreDefaultLimits(); }

    std::vector<std::string> cachedKey;  ///< the keys set since the launch
    OrderedMap<std::string, std::string> cachedData;
    std::set<std::string> reportedKeys;
};

std::optional<int> LimitOf(int value) {
    return value == std::numeric_limits<int>::max() ? std::nullopt : std::optional(value);
}

const std::string* UsableTextOf(const std::string& key) {
    const std::string* text = State<Values>().cachedData.Find(key);
    return text != nullptr && *text != kNull ? text : nullptr;
}

void Store(const std::string& key, const std::string& text) {
    State<Values>().cachedData[key] = text;
    DataCache::CacheValue(DataSave::CACHE_USER_KEY + key, text);
}

void List(const std::string& key, const DevTools::Cache::CacheOptions& options) {
    std::vector<std::string>& keys = State<Values>().cachedKey;
    if (std::ranges::find(keys, key) == keys.end()) {
        keys.push_back(key);
        DataCache::CacheJSONArray(DataSave::CACHE_KEY, JsonSerializer::ToNode(keys), options);
    }
}

}  // namespace

bool DataSave::Exist(const std::string& key) {
    return UsableTextOf(key) != nullptr || DataCache::HasDataKey(CACHE_USER_KEY + key);
}

void DataSave::Clear(const std::string& key) {
    State<Values>().cachedData.Remove(key);
    DataCache::RemoveOne(CACHE_USER_KEY + key);
    Push().Ignore();
}

void DataSave::ClearCache() {
    State<Values>().cachedData.Clear();
    for (const std::string& key : std::vector(State<Values>().cachedKey)) {
        Clear(key);
    }
}

void DataSave::SetMaxTimePush(int seconds) {
    State<PushSchedule>().maxSeconds = LimitOf(seconds);
}

void DataSave::SetMaxSetPush(int count) {
    State<PushSchedule>().maxWrites = LimitOf(count);
}

void DataSave::DisableTimePush() {
    State<PushSchedule>().maxSeconds.reset();
}

void DataSave::DisableSetPush() {
    State<PushSchedule>().maxWrites.reset();
}

BackEnd::Answer DataSave::Push() {
    const Json values =
        Tools::Extensions::DictionnaryExtensions::ConvertToJSON(State<Values>().cachedData);
    return State<BackEnd>().PushSave(PUSH_URL, Json::Object({{"custom_user_data", values}}));
}

BackEnd::Answer DataSave::Pull() {
    const Json parameters = Json::Object({{"containers_id", DataCache::GetJSONArray(CACHE_KEY)}});
    return State<BackEnd>()
        .PullSave(PULL_URL, parameters)
        .Then([](const BackEnd::Answer::Value& answer) {
            for (const auto& [key, value] :
                 answer->ToJSON()["data"]["custom_user_data"].Members()) {
                List(key, {.keepOnLogout = false});
                Store(key, value.ToString());
            }
            return answer;
        });
}

void DataSave::SetText(const std::string& key, const std::string& text) {
    Store(key, text);
    List(key, {.keepOnLogout = true});
    if (State<PushSchedule>().CountWrite()) {
        Push().Ignore();
    }
}

std::optional<std::string> DataSave::FindText(const std::string& key) {
    if (const std::string* text = UsableTextOf(key)) {
        return *text;
    }
    const Json record = DataCache::GetJSONObject(CACHE_USER_KEY + key);
    if (!record.Has("value")) {
        return std::nullopt;
    }
    const std::string text = record["value"].AsString().value_or(std::string(kNull));
    if (text == kNull) {
        throw UndefinedKeyException(key);
    }
    return State<Values>().cachedData[key] = text;
}

void DataSave::ReportUnusable(const std::string& key, const std::exception& error) {
    // Once, since the game reads some values at every frame.
    if (State<Values>().reportedKeys.insert(key).second) {
        UI::LogConsole::VantleLog::LogError("The saved value of", key, "is left aside:", error);
    }
}

}  // namespace Pelkor::Services::CustomUserData
