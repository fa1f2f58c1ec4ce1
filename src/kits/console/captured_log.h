#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "base/log.h"

namespace Kits {

/// The latest lines of the log, for the console to show. Any thread may be writing them.
class CapturedLog {
public:
    static constexpr std::size_t kMostLines = 300;
    static constexpr std::size_t kLongestLine = 2000;  ///< bytes

    struct Line {
        Log::Level level;
        std::string message;
    };

    ~CapturedLog();

    /// Nothing is kept before the first call.
    void StartCapturing();
    void Clear();

    /// Oldest first.
    std::deque<Line> Lines() const;

    /// The lines of a level since the last `Clear`, with those that are no longer kept.
    int Count(Log::Level level) const;

private:
    void Add(Log::Level level, const std::string& message);

    std::optional<Subscription> _subscription;
    mutable std::mutex _mutex;
    std::deque<Line> _lines;
    std::array<int, 3> _counts{};  ///< by level
};

}  // namespace Kits
