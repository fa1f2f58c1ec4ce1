/*
 * Keeps a clock that leaves out time spent away from the application, by adding up each absence
 * when focus returns. The first reading starts the tracking, and the focus handler must queue
 * itself again after each change because it's registered for one change at a time.
 */
#include "core/scheduling/game_timer.h"

#include <utility>

#include "base/context.h"
#include "core/scheduling/main_thread_executor.h"
#include "engine/time.h"

namespace Pelkor::Services::DevTools {
namespace {

struct FocusTimes {
    bool isTracking = false;
    double baseTime = 0;  ///< real seconds spent out of focus
    double focusOutTime = 0;
};

}  // namespace

float GameTimer::GetTime() {
    auto& times = State<FocusTimes>();
    if (!std::exchange(times.isTracking, true)) {
        MainThreadExecutor::ExecuteOnNextFocusChange(OnAppFocus);
    }
    return static_cast<float>(Engine::Time::Real() - times.baseTime);
}

void GameTimer::OnAppFocus(bool hasFocus) {
    auto& times = State<FocusTimes>();
    if (hasFocus) {
        // Focus lost at 10 and regained at 25 adds 15, so a reading at 30 gives 15.
        times.baseTime += Engine::Time::Real() - times.focusOutTime;
    } else {
        times.focusOutTime = Engine::Time::Real();
    }
    MainThreadExecutor::ExecuteOnNextFocusChange(OnAppFocus);
}

}  // namespace Pelkor::Services::DevTools
