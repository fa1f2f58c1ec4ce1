/*
 * Steps one started routine and the routines that it awaits, as a chain linked by the caller in
 * each promise. Advance resumes the innermost frame until an awaiter sets a wait or the outermost
 * frame is done; Enter and WaitFor are called back from inside that resume.
 */
#include "engine/routines/routine_run.h"

#include "base/log.h"
#include "engine/time.h"

namespace Engine {

RoutineRun::RoutineRun(Routine routine) : _outermost(std::move(routine)) {
    if (_outermost->await_ready()) {
        Stop();
    } else {
        Enter(_outermost->_frame);
    }
}

void RoutineRun::Advance() {
    // A wait set in this frame is not asked until the next, so a second call in the same frame
    // does nothing.
    if (_hasEnded || (_wait != nullptr && _waitingSinceFrame == Time::FrameCount())) {
        return;
    }
    _isExecuting = true;
    try {
        if (_wait == nullptr || _wait->IsOver()) {
            RunToNextWait();
        }
    } catch (...) {
        _hasEnded = true;
        Log::WriteException(Log::MessageOf(std::current_exception()));
    }
    _isExecuting = false;
    if (_hasEnded) {
        _outermost.reset();
    }
}

void RoutineRun::Stop() {
    const bool hadEnded = std::exchange(_hasEnded, true);
    // Destroying a coroutine frame that is executing is undefined, so a routine that stops itself
    // is left for Advance to destroy.
    if (!hadEnded && !_isExecuting) {
        _outermost.reset();
    }
}

void RoutineRun::Enter(Routine::Frame frame) {
    frame.promise().run = this;
    _innermost = frame;
}

void RoutineRun::WaitFor(const Wait& wait) {
    _wait = &wait;
    _waitingSinceFrame = Time::FrameCount();
}

void RoutineRun::RunToNextWait() {
    _wait = nullptr;
    while (!_hasEnded && _wait == nullptr) {
        _innermost.resume();
        if (!_innermost.done()) {
            continue;
        }
        // The caller goes on in the same loop, without losing a frame. The outermost has none, and
        // its error is rethrown from here to Advance.
        _innermost = _innermost.promise().caller;
        if (!_innermost) {
            _hasEnded = true;
            _outermost->await_resume();
        }
    }
}

}  // namespace Engine
