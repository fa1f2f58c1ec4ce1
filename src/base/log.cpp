/*
 * Prints log lines on standard error and hands them to listeners held in the current context. A
 * line is printed under the lock, where the listeners are copied too; the stack walk and the calls
 * to listeners follow once the lock is released. A listener can therefore log or subscribe without
 * waiting on a lock its own thread holds. Where no `Output` is found, lines of every level are
 * printed and nobody hears them.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

#include "base/context.h"

namespace Log {
namespace {

// `mutex` guards all the other fields. An empty `lowestPrinted` keeps every line off standard
// error.
struct Output {
    std::mutex mutex;
    Event<const Line&> written;
    std::vector<Subscription> traced;  ///< the listeners that want traces
    std::optional<Level> lowestPrinted = Level::Info;
};

/// Who is to hear a line, as they were when it was printed.
struct Audience {
    Event<const Line&> listeners;
    bool wantsTraces = false;
};

std::string_view PrefixOf(Level level) {
    switch (level) {
        case Level::Warning:
            return "warning: ";
        case Level::Error:
            return "error: ";
        default:
            return "";
    }
}

void Print(Level level, const std::string& message) {
    const std::string line = fmt::format("{}{}\n", PrefixOf(level), message);
    // Writing the whole line in one call keeps lines from several threads apart, even those
    // printed without the lock.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

/// Prints the line if the output is set to, and says who is to hear it.
Audience PrintAndFindAudience(Level level, const std::string& message) {
    // Asks for a context first, so that logging also works where there is none.
    Output* output = Context::Exists() ? Context::Current().Find<Output>() : nullptr;
    if (output == nullptr) {
        Print(level, message);
        return {};
    }
    const std::scoped_lock lock(output->mutex);
    if (output->lowestPrinted && level >= *output->lowestPrinted) {
        Print(level, message);
    }
    return {output->written, level == Level::Error && !output->traced.empty()};
}

void SetLowestPrinted(std::optional<Level> level) {
    auto& output = State<Output>();
    const std::scoped_lock lock(output.mutex);
    output.lowestPrinted = level;
}

}  // namespace

// Both take the trace themselves, so that it starts at their caller.

void Write(Level level, const std::string& message) {
    const Audience audience = PrintAndFindAudience(level, message);
    const StackTrace trace = audience.wantsTraces ? StackTrace::Here(1) : StackTrace();
    // The line refers to the message and the trace of this call, so a listener that wants to keep
    // them must copy them.
    audience.listeners.Raise({level, message, false, trace});
}

void WriteException(const std::string& message) {
    const Audience audience = PrintAndFindAudience(Level::Error, message);
    const StackTrace trace = audience.wantsTraces ? StackTrace::Here(1) : StackTrace();
    audience.listeners.Raise({Level::Error, message, true, trace});
}

Subscription Listen(Listener listener) {
    auto& output = State<Output>();
    const std::scoped_lock lock(output.mutex);
    return output.written.Subscribe(
        [listener = std::move(listener)](const Line& line) { listener(line.level, line.message); });
}

Subscription ListenWithTraces(TracedListener listener) {
    auto& output = State<Output>();
    const std::scoped_lock lock(output.mutex);
    // Both lists change under one lock, so a writer that finds the listener also knows that it
    // wants traces.
    const Subscription subscription = output.written.Subscribe(std::move(listener));
    output.traced.push_back(subscription);
    return subscription;
}

void StopListening(Subscription subscription) {
    auto& output = State<Output>();
    const std::scoped_lock lock(output.mutex);
    output.written.Unsubscribe(subscription);
    // Does nothing for a subscription from `Listen`, which was not entered here.
    std::erase(output.traced, subscription);
}

void PrintFrom(Level level) {
    SetLowestPrinted(level);
}

void PrintNothing() {
    SetLowestPrinted(std::nullopt);
}

// Rethrows the exception to learn its type. The pointer must not be null, since rethrowing null is
// undefined.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace Log
