#pragma once

#include <coroutine>

#include "base/promise.h"
#include "engine/routines/tasks.h"

/// A promise written as a coroutine. It starts at once, may `co_await` any promise (which gives its
/// value or throws its error), always resumes on the main thread, and settles with its `co_return`.
/// Like a routine it takes its parameters by value and is never a capturing lambda.
template <class T = void>
using Task = Promise<T>;

namespace Engine::Tasks {

template <class T>
class Awaiter {
public:
    explicit Awaiter(Promise<T> promise) : _promise(std::move(promise)) {}

    bool await_ready() const { return !_promise.IsPending(); }
    T await_resume() const { return static_cast<T>(_promise.Result()); }

    void await_suspend(std::coroutine_handle<> task) const {
        const Promise<T> promise = _promise;  // the task may end, and this with it, inside `Done`
        const std::function<void()> resume = Park(task);
        promise.Done(resume, [resume](const std::exception_ptr& /*error*/) { resume(); });
    }

private:
    Promise<T> _promise;
};

template <class T>
struct TaskFrameBase {
    Promise<T> get_return_object() const { return result; }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { result.Reject(std::current_exception()); }

    template <class Awaited>
    Awaiter<Awaited> await_transform(const Promise<Awaited>& promise) const {
        return Awaiter<Awaited>(promise);
    }

    Promise<T> result;
};

template <class T>
struct TaskFrame : TaskFrameBase<T> {
    TaskFrame() {}  // not an aggregate, or the task's own arguments would initialise it
    void return_value(T value) const { this->result.Resolve(std::move(value)); }
};

template <>
struct TaskFrame<void> : TaskFrameBase<void> {
    TaskFrame() {}
    void return_void() const { result.Resolve(); }
};

}  // namespace Engine::Tasks

template <class T, class... Parameters>
struct std::coroutine_traits<Promise<T>, Parameters...> {
    using promise_type = Engine::Tasks::TaskFrame<T>;
};
