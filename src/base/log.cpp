#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <optional>

#include "base/context.h"

namespace Log {
namespace {

struct Output {
    std::mutex mutex;
    Event<Level, const std::string&> written;
    std::optional<Level> lowestPrinted = Level::Info;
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
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void SetLowestPrinted(std::optional<Level> level) {
    auto& output = State<Output>();
    const std::scoped_lock lock(output.mutex);
    output.lowestPrinted = level;
}

}  // namespace

void Write(Level level, const std::string& message) {
    Output* output = Context::Exists() ? Context::Current().Find<Output>() : nullptr;
    if (output == nullptr) {
        Print(level, message);
        return;
    }
    std::unique_lock lock(output->mutex);
    if (output->lowestPrinted && level >= *output->lowestPrinted) {
        Print(level, message);
    }
    const auto written = output->written;
    lock.unlock();
    written.Raise(level, message);
}

Subscription Listen(Listener listener) {
    auto& output = State<Output>();
    const std::scoped_lock lock(output.mutex);
    return output.written.Subscribe(std::move(listener));
}

void StopListening(Subscription subscription) {
    auto& output = State<Output>();
    const std::scoped_lock lock(output.mutex);
    output.written.Unsubscribe(subscription);
}

void PrintFrom(Level level) {
    SetLowestPrinted(level);
}

void PrintNothing() {
    SetLowestPrinted(std::nullopt);
}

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
