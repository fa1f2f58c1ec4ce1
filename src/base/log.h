#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/event.h"
#include "base/trace/stack_trace.h"

/// The log output: lines on standard error, and a callback for each. Any thread may write.
namespace Log {

enum class Level { Info, Warning, Error };

/// A line as the listeners of `ListenWithTraces` hear it.
struct Line {
    Level level;
    const std::string& message;
    bool isException;  ///< an error line about an exception that escaped a call and went no further
    const StackTrace& trace;  ///< where an error line was written, from the caller of the log on
};

using Listener = std::function<void(Level level, const std::string& message)>;
using TracedListener = std::function<void(const Line& line)>;

void Write(Level level, const std::string& message);
/// An error line about an exception that escaped a call, which the program survives.
void WriteException(const std::string& message);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

// The front of the lines that may carry a trace is always inlined, so that the trace starts at
// the code that logs.

template <class... Arguments>
[[gnu::always_inline]] inline void Error(fmt::format_string<Arguments...> format,
                                         Arguments&&... arguments) {
    Write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
[[gnu::always_inline]] inline void Exception(fmt::format_string<Arguments...> format,
                                             Arguments&&... arguments) {
    WriteException(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Calls the listener for every line from now on, on the thread that writes the line.
Subscription Listen(Listener listener);
/// The same, and each error line comes with where it was written. Walking the stack for that
/// costs each error line a few microseconds while any such listener listens.
Subscription ListenWithTraces(TracedListener listener);
void StopListening(Subscription subscription);

/// Keeps lines below the level off standard error; listeners still hear them.
void PrintFrom(Level level);
/// Keeps every line off standard error.
void PrintNothing();

/// What the exception says about itself.
std::string MessageOf(const std::exception_ptr& error);

/// Runs an action whose failure must not stop its caller: an exception becomes an error line.
template <class Action>
[[gnu::always_inline]] inline void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        WriteException(MessageOf(std::current_exception()));
    }
}

}  // namespace Log
