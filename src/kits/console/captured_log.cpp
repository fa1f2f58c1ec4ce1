/*
 * Keeps a bounded copy of the log beside running counts by level. One mutex guards both, and
 * readers get a copy of the lines, so they can walk it while other threads write.
 */
#include "kits/console/captured_log.h"

namespace Kits {

CapturedLog::~CapturedLog() {
    // The listener is bound to `this`, so it must not outlive the object.
    if (_subscription) {
        Log::StopListening(*_subscription);
    }
}

void CapturedLog::StartCapturing() {
    if (!_subscription) {
        _subscription = Log::Listen(std::bind_front(&CapturedLog::Add, this));
    }
}

void CapturedLog::Clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
    _counts = {};
}

std::deque<CapturedLog::Line> CapturedLog::Lines() const {
    const std::scoped_lock lock(_mutex);
    return _lines;
}

int CapturedLog::Count(Log::Level level) const {
    const std::scoped_lock lock(_mutex);
    return _counts.at(static_cast<std::size_t>(level));
}

void CapturedLog::Add(Log::Level level, const std::string& message) {
    const std::scoped_lock lock(_mutex);
    ++_counts.at(static_cast<std::size_t>(level));
    _lines.push_back({level, message.substr(0, kLongestLine)});
    // The 301st line pushes out the oldest, whose count remains.
    if (_lines.size() > kMostLines) {
        _lines.pop_front();
    }
}

}  // namespace Kits
