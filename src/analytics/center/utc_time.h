/*
 * Turns the engine's calendar time into an integer count of seconds, rounded down, so 10.9 seconds
 * becomes 10.
 */
#pragma once

#include <chrono>

#include "engine/time.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// Whole seconds since 1970.
inline int UtcSeconds() {
    const auto now = std::chrono::floor<std::chrono::seconds>(Engine::Time::Calendar());
    return static_cast<int>(now.time_since_epoch().count());
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
