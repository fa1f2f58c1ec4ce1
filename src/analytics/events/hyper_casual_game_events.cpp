/*
 * Reports the start and end of levels and keeps the counts that go with them. StartGame notes the
 * time, level and mode and raises one count; EndGame reads them back to report the elapsed time
 * and to decide whether the level is newly cleared. The counts and the time live in Progress, the
 * level and mode in the analytics centre, so an EndGame belongs to the latest StartGame.
 */
#include "analytics/events/hyper_casual_game_events.h"

#include "analytics/center/analytics_center.h"
#include "base/context.h"
#include "core/scheduling/game_timer.h"
#include "core/storage/data_cache.h"

namespace Pelkor::Services::ExternalServices::Analytics {

namespace {

using DevTools::GameTimer;
using DevTools::Cache::DataCache;
using Tools::Extensions::DictionnaryExtensions;
using Counts = OrderedMap<std::string, int>;

constexpr const char* kNone = "NONE";

Counts ReadCounts(const Json& object) {
    Counts counts;
    for (const auto& [key, count] : object.Members()) {
        counts[key] = count.AsInt();
    }
    return counts;
}

/// Loaded on first use.
struct Progress {
    Progress() {
        const Json stored = DataCache::GetJSONObject(HyperCasualGameEvents::CACHE_KEY);
        numberOfRetry = ReadCounts(stored["numberOfRetries"]);
        lastStageCleared = ReadCounts(stored["lastStageCleared"]);
        numberOfAttempt = ReadCounts(stored["numberOfAttempt"]);
    }

    void Save() const {
        DataCache::CacheJSONObject(
            HyperCasualGameEvents::CACHE_KEY,
            Json::Object(
                {{"numberOfRetries", DictionnaryExtensions::ConvertToJSON(numberOfRetry)},
                 {"lastStageCleared", DictionnaryExtensions::ConvertToJSON(lastStageCleared)},
                 {"numberOfAttempt", DictionnaryExtensions::ConvertToJSON(numberOfAttempt)}}));
    }

    bool HasCleared(const std::string& mode, int level) {
        if (!lastStageCleared.Contains(mode)) {
            // Starts below zero so that level 0 counts as not yet cleared; a default of 0 would
            // make it look cleared.
            lastStageCleared[mode] = -1;
        }
        // One number covers all lower levels: with 5 stored, levels 3 and 5 are cleared and 6 is
        // not.
        return lastStageCleared[mode] >= level;
    }

    Counts numberOfAttempt;     ///< by mode, since its last first clear
    Counts numberOfRetry;       ///< by mode and level, such as "classic12"
    Counts lastStageCleared;    ///< by mode
    float timeGameStarted = 0;  ///< on the game timer
};

void SendWithCustom(const std::string& name, EventParameters own, const EventParameters& custom) {
    DictionnaryExtensions::Add(own, custom);
    AnalyticsCenter::SendGamePlayEvent(name, 1, std::move(own));
}

/// An event that repeats one fact of a larger one, for the providers that read no parameters.
void SendDetail(const std::string& name, float value, EventParameters parameters = {}) {
    AnalyticsCenter::SendEvent(name,
                               AnalyticsCenter::GetGamePlayProviders(ProvidersNaming::AMPLITUDE),
                               value, std::move(parameters));
}

void CountEnd(Progress& progress, COMPLETION_STATUS status) {
    const std::string mode = AnalyticsCenter::Current().lastModeNameStarted;
    const int level = AnalyticsCenter::Current().lastLevelStarted;
    // Checked before the clear is recorded below, so the run that first clears a level still
    // counts as an attempt.
    if (progress.HasCleared(mode, level)) {
        SendDetail("game retry", 1);
        return;
    }
    // Sent before the reset: clearing a level on the third start reports 3, and the first start of
    // the next uncleared level counts as 1 again.
    SendDetail("game attempt", static_cast<float>(progress.numberOfAttempt[mode]));
    if (status == COMPLETION_STATUS::COMPLETE) {
        SendDetail("game reached", 1);
        // This number only rises, since a level that was already cleared has returned above.
        progress.lastStageCleared[mode] = level;
        progress.numberOfAttempt[mode] = 0;
        AnalyticsCenter::SetUserProperty("game reached", level);
    }
}

}  // namespace

void HyperCasualGameEvents::StartGame(const std::string& mode, int level,
                                      const std::optional<std::string>& skin,
                                      const EventParameters& custom) {
    auto& progress = State<Progress>();
    progress.timeGameStarted = GameTimer::GetTime();
    AnalyticsCenter::Current().lastLevelStarted = level;
    AnalyticsCenter::Current().lastModeNameStarted = mode;

    int& attempts = progress.numberOfAttempt[mode];
    int& retries = progress.numberOfRetry[mode + std::to_string(level)];
    // Raises just one of the two, though both are sent. With 5 cleared in "classic", starting 6
    // raises the mode's attempts, while starting 3 raises the count under "classic3".
    ++(progress.HasCleared(mode, level) ? retries : attempts);

    if (skin) {
        SendDetail("play skin", 1, {{"name", *skin}});
    }
    SendWithCustom("start game",
                   {{"skin name", skin.value_or(kNone)}, {"attempt", attempts}, {"retry", retries}},
                   custom);
}

void HyperCasualGameEvents::EndGame(COMPLETION_STATUS status, float score,
                                    const std::optional<std::string>& deathItem, int completion,
                                    const EventParameters& custom) {
    auto& progress = State<Progress>();
    const float elapsed = GameTimer::GetTime() - progress.timeGameStarted;
    SendWithCustom("end game",
                   {{"score", score},
                    {"status", TextOf(status)},
                    {"death item", deathItem.value_or(kNone)},
                    {"completion", completion},
                    {"time", elapsed}},
                   custom);
    SendDetail("game score", 1, {{"score", score}});
    CountEnd(progress, status);
    // Runs after CountEnd so that a fresh clear and the reset attempts are stored too. A start
    // whose end never comes is not stored by itself.
    progress.Save();
    SendDetail("game time", elapsed);
}

void HyperCasualGameEvents::EndGameSuccess(float score, const EventParameters& custom) {
    // No death item is given, so the event carries "NONE" for it.
    EndGame(COMPLETION_STATUS::COMPLETE, score, std::nullopt, 100, custom);
}

void HyperCasualGameEvents::EndGameFailed(const std::string& deathItem, int completion,
                                          const EventParameters& custom) {
    // A failed level takes no score from the caller, so -1 goes out as the score in both "end
    // game" and "game score".
    EndGame(COMPLETION_STATUS::FAIL, -1, deathItem, completion, custom);
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
