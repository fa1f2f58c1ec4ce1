#include "base/context.h"

#include <atomic>

#include "base/reflection/type_name.h"

namespace {

std::atomic<Context*> currentContext = nullptr;

}  // namespace

Context::Context() {
    Context* none = nullptr;
    if (!currentContext.compare_exchange_strong(none, this)) {
        throw std::logic_error("Only one runtime may exist at a time");
    }
}

Context::~Context() {
    DestroyValues();
    currentContext = nullptr;
}

Context& Context::Current() {
    Context* context = currentContext;
    if (context == nullptr) {
        throw std::logic_error("No runtime exists");
    }
    return *context;
}

bool Context::Exists() {
    return currentContext != nullptr;
}

void Context::DestroyValues() {
    std::unique_lock lock(_mutex);
    while (!_entries.empty()) {
        Entry newest = std::move(_entries.back());
        _entries.pop_back();
        if (Find(newest.key) == newest.value.get()) {
            _values.erase(newest.key);
        }
        // A destructor may join a thread that is itself asking for a value.
        lock.unlock();
        newest.value.reset();
        lock.lock();
    }
}

void* Context::Find(Key key) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : found->second;
}

void Context::Keep(Key key, std::shared_ptr<void> value) {
    const std::scoped_lock lock(_mutex);
    _values[key] = value.get();
    _entries.push_back({key, std::move(value)});
}

void Context::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("The runtime was given no " + Reflection::FullNameOf(type));
}
