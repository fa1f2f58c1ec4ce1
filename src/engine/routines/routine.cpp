/*
 * Links a coroutine to the run that steps it: awaiting a routine or a wait reads the run from the
 * awaiting frame's promise and tells it what to go on with. Nothing is resumed here; the run's own
 * loop does that. Timed waits fix their end on construction and are then compared with the clock.
 */
#include "engine/routines/routine.h"

#include "engine/routines/routine_run.h"
#include "engine/time.h"

namespace Engine {
namespace {

/// Keeps rounding from adding a frame to a wait that is a whole number of frames long.
constexpr double kToleranceSeconds = 1e-6;

}  // namespace

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

void Routine::await_suspend(Frame caller) const {
    _frame.promise().caller = caller;
    caller.promise().run->Enter(_frame);
}

void Routine::await_resume() const {
    // Taken out of the promise, so that the error is thrown once, into whatever awaited this
    // routine.
    if (_frame && _frame.promise().error) {
        std::rethrow_exception(std::exchange(_frame.promise().error, nullptr));
    }
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineRun> run = _run.lock();
    return run && !run->HasEnded();
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RoutineRun> run = _run.lock()) {
        run->Stop();
    }
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().run->WaitFor(*this);
}

// Begun at 10.0, a wait of 0.5 ends at 10.499999, so a clock that reads 10.4999999 through
// rounding does not cost another frame.
Seconds::Seconds(double duration) : _end(Time::Now() + duration - kToleranceSeconds) {}

bool Seconds::IsOver() const {
    return Time::Now() >= _end;
}

RealSeconds::RealSeconds(double duration) : _end(Time::Real() + duration - kToleranceSeconds) {}

bool RealSeconds::IsOver() const {
    return Time::Real() >= _end;
}

}  // namespace Engine
