#pragma once

#include <exception>
#include <string>

#include "base/text/text_of.h"
#include "core/logging/log_source.h"

namespace Pelkor::Services::UI::LogConsole {

class ConsoleTagEnablerObject;

/// A free text to tag a line with, in place of a source.
struct LogTag {
    std::string text;
};

/// The kit's logging front, for any thread. A line prints as "[tag]: message": always when it is a
/// warning or an error, and otherwise only when its source, or free tags, are switched on.
///
/// Each operation takes a `LogSource` or a `LogTag` first, or neither for the source `Vantle`, and
/// then any values, whose text forms are joined by blanks.
class VantleLog {
public:
    static void Log(const auto&... parts) { Route(LogType::Log, parts...); }
    static void LogWarning(const auto&... parts) { Route(LogType::Warning, parts...); }
    static void LogError(const auto&... parts) { Route(LogType::Error, parts...); }

    /// An empty custom tag stands for the source's.
    static void SubLog(const std::string& customTag, LogSource source, LogType type,
                       const std::string& message);

    static bool CheckIfTagIsEnabled(LogSource source, bool isCustomTag);

    /// The switches: the packaged asset, or an empty one when there is none. Loaded once.
    static ConsoleTagEnablerObject& CreateTagAsset();

private:
    template <class First>
    static void Route(LogType type, const First& first, const auto&... rest) {
        if constexpr (std::same_as<First, LogSource>) {
            SubLog("", first, type, Join(rest...));
        } else if constexpr (std::same_as<First, LogTag>) {
            SubLog(first.text, LogSource::Vantle, type, Join(rest...));
        } else {
            SubLog("", LogSource::Vantle, type, Join(first, rest...));
        }
    }

    static std::string Join(const auto& text, const auto&... extras) {
        return (TextOf(text) + ... + (' ' + TextOf(extras)));
    }
};

}  // namespace Pelkor::Services::UI::LogConsole
