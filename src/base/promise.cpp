/*
 * Settles promises once, runs what waits for them and reports errors that nobody looked at. The
 * state changes under a lock, but continuations run after its release, so they can use the same
 * promise again.
 */
#include "base/promise.h"

#include <atomic>
#include <utility>

#include "base/log.h"

namespace PromiseDetail {

Outcome::~Outcome() {
    // Both `WhenSettled` and `Error` count as observing, even before the outcome is settled.
    if (_error && !_isObserved) {
        Log::Error("Unhandled rejection: {}", Log::MessageOf(_error));
    }
}

void Outcome::Settle(std::exception_ptr error, const std::function<void()>& store) {
    std::unique_lock lock(_mutex);
    // The first settling wins; a later one is dropped without running its `store`.
    if (_isSettled) {
        return;
    }
    if (store) {
        // Runs before the outcome counts as settled, so nobody can see it settled without its
        // value. If this throws, the outcome stays pending.
        store();
    }
    _error = std::move(error);
    _isSettled = true;
    const auto continuations = std::exchange(_continuations, {});
    lock.unlock();
    for (const auto& continuation : continuations) {
        // Guarded, so that one failing continuation does not keep the rest from running.
        Log::Guarded(continuation);
    }
}

void Outcome::WhenSettled(std::function<void()> continuation) {
    std::unique_lock lock(_mutex);
    _isObserved = true;
    if (!_isSettled) {
        _continuations.push_back(std::move(continuation));
        return;
    }
    lock.unlock();
    // Already settled, so the continuation runs at once on the calling thread.
    Log::Guarded(continuation);
}

bool Outcome::IsPending() const {
    const std::scoped_lock lock(_mutex);
    return !_isSettled;
}

std::exception_ptr Outcome::Error() {
    const std::scoped_lock lock(_mutex);
    _isObserved = true;
    return _error;
}

}  // namespace PromiseDetail

Promise<> WhenAll(const std::vector<Promise<>>& promises) {
    Promise<> all;
    if (promises.empty()) {
        // With no promises, no callback would ever do this.
        all.Resolve();
    }
    // Shared by the callbacks and atomic, since promises may settle on different threads. A
    // rejected promise does not count down, so one failure among three leaves at least 1 and `all`
    // is not resolved.
    const auto left = std::make_shared<std::atomic<std::size_t>>(promises.size());
    for (const Promise<>& promise : promises) {
        promise.Done(
            [all, left] {
                if (--*left == 0) {
                    all.Resolve();
                }
            },
            [all](const std::exception_ptr& error) { all.Reject(error); });
    }
    return all;
}
