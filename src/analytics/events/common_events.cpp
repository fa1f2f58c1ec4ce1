/*
 * Reports menu changes, play time and the session count through the analytics centre. OpenMenu and
 * CloseMenu both pass through Init, which on its first run raises the stored count and sends the
 * start-up events before the menu's own. The open menu's name lives in the centre and its opening
 * time in Session, and a new menu closes the previous one first.
 */
#include "analytics/events/common_events.h"

#include "analytics/center/analytics_center.h"
#include "core/scheduling/game_timer.h"
#include "core/storage/data_cache.h"
#include "engine/runtime.h"

namespace Pelkor::Services::ExternalServices::Analytics {

namespace {

using DevTools::GameTimer;
using DevTools::Cache::DataCache;

constexpr const char* kCacheKey = "COMMON_EVENTS_CACHEKEY";
constexpr const char* kSessionCount = "sessionCount";

struct Session {
    bool alreadyInit = false;
    int sessionCount = 0;
    float lastOpenedMenuTime = 0;  ///< on the game timer
};

}  // namespace

void CommonEvents::OpenMenu(const std::string& menu) {
    Init();
    std::string& openMenu = AnalyticsCenter::Current().lastOpenedMenuName;
    if (!openMenu.empty()) {
        // Must come before the opening time is overwritten: a menu opened at 10 and replaced at 25
        // is reported with 15 seconds.
        CloseMenu(openMenu);
    }
    openMenu = menu;
    State<Session>().lastOpenedMenuTime = GameTimer::GetTime();
    AnalyticsCenter::SendGamePlayEvent("open menu", 1, {{"name", menu}});
}

void CommonEvents::CloseMenu(const std::string& menu) {
    Init();
    const float elapsed = GameTimer::GetTime() - State<Session>().lastOpenedMenuTime;
    AnalyticsCenter::SendGamePlayEvent("close menu", elapsed, {{"name", menu}, {"time", elapsed}});
}

void CommonEvents::SessionTimeEvent() {
    AnalyticsCenter::SendGamePlayEvent("session time", GameTimer::GetTime());
}

void CommonEvents::Init() {
    auto& session = State<Session>();
    // The flag is set before the work, so a nested call returns at once and the session is counted
    // once.
    if (std::exchange(session.alreadyInit, true)) {
        return;
    }
    session.sessionCount = DataCache::GetJSONObject(kCacheKey)[kSessionCount].AsInt() + 1;
    // Handed to the cache before the events go out, so the new count is kept even if sending one
    // throws.
    Save();
    Reachability();
    SessionCountEvent();
}

void CommonEvents::Save() {
    DataCache::CacheJSONObject(kCacheKey,
                               Json::Object({{kSessionCount, State<Session>().sessionCount}}),
                               {.keepOnLogout = true});
}

void CommonEvents::Reachability() {
    const std::string status = TextOf(Engine::Runtime::Current().Device().reachability);
    AnalyticsCenter::SendGamePlayEvent("reachability", 1, {{"status", status}});
}

void CommonEvents::SessionCountEvent() {
    const int count = State<Session>().sessionCount;
    AnalyticsCenter::SendEvent("session count",
                               AnalyticsCenter::GetGamePlayProviders(ProvidersNaming::AMPLITUDE),
                               static_cast<float>(count));
    AnalyticsCenter::SetUserProperty("session count", count);
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
