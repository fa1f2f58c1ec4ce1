/*
 * Reads elapsed seconds from the steady clock, which calendar changes do not touch, and calendar
 * time from the system clock.
 */
#include "platform/clock.h"

namespace Platform {

using FractionalSeconds = std::chrono::duration<double>;

double SystemClock::Seconds() const {
    return FractionalSeconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point SystemClock::Now() const {
    return std::chrono::system_clock::now();
}

std::chrono::system_clock::time_point ManualClock::Now() const {
    // A fractional duration does not convert to the system clock's whole ticks by itself, hence
    // the rounding: 1.5 seconds become 1,500,000 microseconds after `kStart`.
    return kStart + std::chrono::round<std::chrono::microseconds>(FractionalSeconds(Seconds()));
}

}  // namespace Platform
