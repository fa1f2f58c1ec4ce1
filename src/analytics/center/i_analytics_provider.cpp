/*
 * Shares the start-up steps of the providers: Accept keeps the configuration, and callbacks
 * registered too early wait in a list until FlushInitCallBacks runs them.
 */
#include "analytics/center/i_analytics_provider.h"

#include "core/logging/vantle_log.h"

namespace Pelkor::Services::ExternalServices::Analytics {

using UI::LogConsole::LogSource;
using UI::LogConsole::VantleLog;

void IAnalyticsProvider::WarningAboutNullConfig() const {
    VantleLog::LogWarning(LogSource::Analytics,
                          "No AnalyticsConfigTemplate attached to the " + Name() + " provider.");
}

void IAnalyticsProvider::RegisterInitializationCallBack(std::function<void()> callback) {
    // An empty function is dropped here, because calling it in a flush would throw.
    if (!callback) {
        return;
    }
    if (IsReady()) {
        callback();
    } else {
        _initCallBacks.push_back(std::move(callback));
    }
}

void IAnalyticsProvider::FlushInitCallBacks() const {
    // Iterates over a copy, since a callback may register another and so grow the list in
    // mid-loop.
    for (const auto& callback : std::vector(_initCallBacks)) {
        callback();
    }
}

bool IAnalyticsProvider::Accept(Configuration config) {
    if (!config) {
        WarningAboutNullConfig();
        return false;
    }
    configuration = std::move(config);
    return true;
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
