#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class RoutineRun;

/// Work that spans frames, written as a coroutine. It does nothing until a component starts it or
/// another routine awaits it, and it stops with that component's object.
///
/// It may `co_await` a `NextFrame`, `Seconds`, `RealSeconds`, `Until` or another routine. It takes
/// its parameters by value and is never a capturing lambda, since it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineRun* run = nullptr;  ///< null until it has begun
        Frame caller;               ///< the routine that awaits this one
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Awaiting a routine runs it at once and to its end; one that has run before is over at once.
    bool await_ready() const { return !_frame || _frame.promise().run != nullptr; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;

    /// Does nothing when it has ended. One that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> _run;
};

/// What a routine waits for. It is asked once a frame, from the next frame on.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool IsOver() const = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

class NextFrame final : public Wait {
public:
    bool IsOver() const override { return true; }
};

/// Game seconds, which follow the time scale; a frame at least.
class Seconds final : public Wait {
public:
    explicit Seconds(double duration);
    bool IsOver() const override;

private:
    double _end;
};

/// Real seconds; a frame at least.
class RealSeconds final : public Wait {
public:
    explicit RealSeconds(double duration);
    bool IsOver() const override;

private:
    double _end;
};

/// Until a condition holds; no wait at all when it already does. The condition should capture by
/// reference, which is safe: the routine's own variables last as long as the wait.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool IsOver() const override { return _condition(); }
    bool await_ready() const { return IsOver(); }

private:
    std::function<bool()> _condition;
};

}  // namespace Engine

// Routines are part of the language that all the floors above speak.
using Engine::NextFrame;
using Engine::RealSeconds;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Seconds;
using Engine::Until;
