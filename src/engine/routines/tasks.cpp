/*
 * Keeps posted actions, timers, parked tasks and worker threads in one state behind one lock. Any
 * thread may add to it; RunDue takes out what is due under the lock and calls it with the lock
 * released, so an action may itself post, delay or park. The queue owns a parked task's frame
 * until it is resumed or abandoned.
 */
#include "engine/routines/tasks.h"

#include <future>
#include <list>
#include <map>
#include <set>
#include <utility>

#include "base/context.h"
#include "base/log.h"
#include "engine/time.h"

namespace Engine::Tasks {
namespace {

/// Owns the frame of a suspended task until it is resumed.
class ParkedTask {
public:
    explicit ParkedTask(std::coroutine_handle<> frame) : _frame(frame) {}
    ParkedTask(const ParkedTask&) = delete;
    ~ParkedTask() {
        if (_frame) {
            _frame.destroy();
        }
    }

    // Ownership is given up before the frame runs, since a task that ends destroys its own frame,
    // and one that awaits again is parked anew.
    void Resume() { std::exchange(_frame, nullptr).resume(); }

private:
    std::coroutine_handle<> _frame;
};

struct Pending {
    std::vector<std::function<void()>> posted;
    std::multimap<double, Promise<>> timers;  ///< by the real time at which each is due
    std::set<std::shared_ptr<ParkedTask>> parked;
};

struct Queue {
    std::mutex mutex;
    Pending pending;
    std::list<std::future<void>> workers;
    // The queue holds one reference itself, so a count above 1 means that a token is still out.
    std::shared_ptr<void> quitDelay = std::make_shared<char>();
};

/// Calls the function with the queue, under its lock.
template <class Function>
auto WithQueue(Function function) {
    auto& queue = State<Queue>();
    const std::scoped_lock lock(queue.mutex);
    return function(queue);
}

std::vector<std::function<void()>> TakeDue(Queue& queue) {
    auto due = std::exchange(queue.pending.posted, {});
    auto& timers = queue.pending.timers;
    // With timers due at 3 and 5 and the time at 4, only the first is taken. Timers follow the
    // posted actions, earliest first.
    while (!timers.empty() && timers.begin()->first <= Time::Real()) {
        due.emplace_back([timer = timers.begin()->second] { timer.Resolve(); });
        timers.erase(timers.begin());
    }
    return due;
}

void Resume(const std::weak_ptr<ParkedTask>& parked) {
    if (const std::shared_ptr<ParkedTask> task = parked.lock()) {
        // The local pointer keeps the task alive once it has left the set. It is resumed outside
        // the lock, which is not recursive and which the task may need.
        WithQueue([&](Queue& queue) { queue.pending.parked.erase(task); });
        task->Resume();
    }
}

}  // namespace

void Post(std::function<void()> action) {
    WithQueue([&](Queue& queue) { queue.pending.posted.push_back(std::move(action)); });
}

Promise<> Delay(double seconds) {
    Promise<> timer;
    WithQueue([&](Queue& queue) { queue.pending.timers.emplace(Time::Real() + seconds, timer); });
    return timer;
}

void StartWorker(std::function<void()> job) {
    WithQueue([&](Queue& queue) {
        // Only finished workers are dropped, since destroying the future of a running std::async
        // call would block here, under the lock.
        queue.workers.remove_if([](const std::future<void>& worker) {
            return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        queue.workers.push_back(std::async(std::launch::async, [job = std::move(job)]() mutable {
            // Moving the job out destroys its captures on the worker, before the future is ready.
            Log::Guarded(std::exchange(job, nullptr));
        }));
    });
}

std::shared_ptr<void> DelayQuit() {
    return State<Queue>().quitDelay;
}

std::function<void()> Park(std::coroutine_handle<> task) {
    const auto parked = std::make_shared<ParkedTask>(task);
    WithQueue([&](Queue& queue) { queue.pending.parked.insert(parked); });
    return [parked = std::weak_ptr(parked)] {
        // Nothing is left to do when the task has already been resumed and let go, or abandoned.
        if (parked.expired()) {
            return;
        }
        if (Context::Current().IsMainThread()) {
            Resume(parked);
        } else {
            Post([parked] { Resume(parked); });
        }
    };
}

void RunDue() {
    // The batch is fixed before its first action runs, so what an action posts waits for the next
    // call.
    for (const auto& action : WithQueue(TakeDue)) {
        Log::Guarded(action);
    }
}

bool IsQuitDelayed() {
    return State<Queue>().quitDelay.use_count() > 1;
}

// In both, what is taken out is destroyed after the lock is let go.
void JoinWorkers() {
    // Destroying these futures waits for their threads, which may need the lock to post.
    WithQueue([](Queue& queue) { return std::exchange(queue.workers, {}); });
}

void AbandonAll() {
    WithQueue([](Queue& queue) { return std::exchange(queue.pending, {}); });
}

}  // namespace Engine::Tasks
