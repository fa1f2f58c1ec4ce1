#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/event.h"

/// The log output: lines on standard error, and a callback for each. Any thread may write.
namespace Log {

enum class Level { Info, Warning, Error };

using Listener = std::function<void(Level level, const std::string& message)>;

void Write(Level level, const std::string& message);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Calls the listener for every line from now on, on the thread that writes the line.
Subscription Listen(Listener listener);
void StopListening(Subscription subscription);

/// Keeps lines below the level off standard error; listeners still hear them.
void PrintFrom(Level level);
/// Keeps every line off standard error.
void PrintNothing();

/// What the exception says about itself.
std::string MessageOf(const std::exception_ptr& error);

/// Runs an action whose failure must not stop its caller: an exception becomes an error line.
template <class Action>
void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Write(Level::Error, MessageOf(std::current_exception()));
    }
}

}  // namespace Log
