#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "base/promise.h"

/// Work that belongs to no scene object and goes on out of focus. It all resumes on the main
/// thread, and what is unfinished when the runtime ends is dropped.
namespace Engine::Tasks {

/// Runs the action on the main thread at the start of the next frame. Any thread may call.
void Post(std::function<void()> action);

/// Resolves after that many real seconds, at the start of a frame. Any thread may call.
Promise<> Delay(double seconds);

/// Runs the job on a thread of its own; the runtime waits for it before it ends.
void StartWorker(std::function<void()> job);

/// Runs the job on a thread of its own, and settles with its outcome on the main thread.
template <class Job>
auto RunOnWorker(Job job) {
    Promise<std::invoke_result_t<Job>> result;
    StartWorker([result, job]() mutable {
        decltype(result) outcome;
        outcome.SettleWith(job);
        Post([outcome, result] { outcome.Forward(result); });
    });
    return result;
}

/// While a copy of the returned token lives, a quit waits, for a second at most.
[[nodiscard]] std::shared_ptr<void> DelayQuit();

/// For awaiters: keeps a suspended task until the returned action, which any thread may call,
/// resumes it on the main thread.
std::function<void()> Park(std::coroutine_handle<> task);

/// For the runtime.
void RunDue();
bool IsQuitDelayed();
void JoinWorkers();
void AbandonAll();

}  // namespace Engine::Tasks
