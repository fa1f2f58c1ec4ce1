/*
 * Plays a social network without reaching one: calls leave trace lines, and answers are posted as
 * engine tasks, so callers get them after their own call has returned.
 */
#include "kits/desktop/desktop_social.h"

#include "engine/routines/tasks.h"
#include "kits/desktop/trace.h"

namespace Kits {

void DesktopSocial::Start(std::function<void()> onStarted, std::function<void(bool)> /*onHide*/) {
    Engine::Tasks::Post([this, onStarted] {
        // Set before the callback runs, so onStarted already finds IsInitialized() true.
        _isInitialized = true;
        onStarted();
    });
}

void DesktopSocial::ActivateApp() {
    Trace("[social] activated");
}

void DesktopSocial::LogAppEvent(const std::string& name, float valueToSum,
                                const EventParameters& parameters) {
    // Each parameter brings its own leading comma, so the traced line ends cleanly after the value
    // when there are none.
    std::string details;
    for (const auto& [key, value] : parameters) {
        details += fmt::format(", {}: {}", key, ToText(value));
    }
    Trace("[social] {} = {}{}", name, ToText(valueToSum), details);
}

void DesktopSocial::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             Callback callback) {
    Trace("[social] login for {}", fmt::join(permissions, ", "));
    // The callback is copied into the task because the parameter is gone by the time the task
    // runs.
    Engine::Tasks::Post([callback] { callback({.isCancelled = true}); });
}

void DesktopSocial::GraphGet(const std::string& path, const GraphParameters& /*parameters*/,
                             Callback callback) {
    Trace("[social] graph request {}", path);
    Engine::Tasks::Post([callback] { callback({.error = "Nobody is logged in"}); });
}

}  // namespace Kits
