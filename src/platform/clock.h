#pragma once

#include <atomic>
#include <chrono>

namespace Platform {

/// The passing of real time. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment; never goes back.
    virtual double Seconds() const = 0;

    /// The calendar time, which the user may set back and forth.
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    std::chrono::system_clock::time_point Now() const override;
};

/// A clock that moves only when told to, for tests and tools that play faster than real time.
class ManualClock final : public Clock {
public:
    /// The calendar time at which every manual clock starts.
    static constexpr std::chrono::sys_days kStart = std::chrono::year(2025) / 1 / 1;

    void Advance(double seconds) { _seconds += seconds; }

    double Seconds() const override { return _seconds; }
    std::chrono::system_clock::time_point Now() const override;

private:
    std::atomic<double> _seconds = 0;
};

}  // namespace Platform
