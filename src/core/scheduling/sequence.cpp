/*
 * Builds a list of steps and plays it as one routine on the main thread's executor. Each step is
 * stored as a maker that is called anew in every pass and returns a routine to await. The steps
 * and the run's flags sit in a `Shared` block that the running routine also holds, so a run goes
 * on after the `Sequence` that started it is gone. `RunRepeat` clears the stop flags and hands
 * over to `MainThreadExecutor::StartSequence`, which calls back into `RunOn`.
 */
#include "core/scheduling/sequence.h"

#include <vector>

#include "core/logging/vantle_log.h"
#include "core/scheduling/main_thread_executor.h"
#include "engine/time.h"

namespace Pelkor::Services::DevTools {

using UI::LogConsole::LogSource;
using UI::LogConsole::VantleLog;

struct Sequence::Shared {
    std::vector<StepMaker> steps;
    bool stop = false;
    bool stopNow = false;
    bool isRunning = false;
};

namespace {

constexpr std::string_view kNotRunning = "Sequence is not Running";

/// Holds a flag up for as long as a routine lives, however the routine ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    // A copy's destructor would lower the flag while the routine still runs.
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

// The parameter is taken by value so that the coroutine's frame owns the action. The wait
// afterwards means that the next step starts a frame later at the earliest.
Routine CallThenWait(Sequence::Action action) {
    action();
    co_await NextFrame();
}

Routine Continue(std::shared_ptr<Routine> shared) {
    const Routine& routine = *shared;
    co_await routine;
}

template <class Wait, class Argument>
Routine WaitFor(Argument argument) {
    const Wait wait(std::move(argument));
    co_await wait;
}

// A count of zero or less finishes without waiting.
Routine WaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        co_await NextFrame();
    }
}

}  // namespace

Sequence::Sequence() : _shared(std::make_shared<Shared>()) {}

Sequence::Sequence(StepMaker step, float initialDelay, float repeatRate, int numberOfRepeat)
    : Sequence() {
    Add(std::move(step));
    MainThreadExecutor::StartSequence(*this, numberOfRepeat, initialDelay, repeatRate);
}

Sequence Sequence::Run(Routine routine, float delay) {
    return RunRepeat(std::move(routine), 1, delay);
}

Sequence Sequence::Run(Action action, float delay) {
    return RunRepeat(std::move(action), 1, delay);
}

Sequence Sequence::RunRepeat(Routine routine, int numberOfRepeat, float initialDelay,
                             float repeatRate) {
    return {StepOf(std::move(routine)), initialDelay, repeatRate, numberOfRepeat};
}

Sequence& Sequence::AddAction(Action action) {
    return Add(StepOf(std::move(action)));
}

Sequence& Sequence::AddAction(Routine routine) {
    return Add(StepOf(std::move(routine)));
}

Sequence& Sequence::AddDelay(float gameSeconds) {
    return Add([=] { return WaitFor<Seconds>(gameSeconds); });
}

Sequence& Sequence::AddRealTimeDelay(float realSeconds) {
    return Add([=] { return WaitFor<RealSeconds>(realSeconds); });
}

Sequence& Sequence::AddFrameDelay(int frameCount) {
    return Add([=] { return WaitFrames(frameCount); });
}

Sequence& Sequence::WaitUntil(std::function<bool()> condition) {
    return Add([condition = std::move(condition)] { return WaitFor<Until>(condition); });
}

Sequence& Sequence::AddSequence(const Sequence& other) {
    // Iterates over a copy, since a sequence may be added to itself and `Add` would then grow the
    // list being read. Steps added to `other` later aren't picked up.
    for (StepMaker& step : std::vector(other._shared->steps)) {
        Add(std::move(step));
    }
    return *this;
}

void Sequence::Clear() {
    _shared->steps.clear();
}

void Sequence::Run(float delay) const {
    RunRepeat(1, delay, 0);
}

void Sequence::RunRepeat(int numberOfRepeat, float initialDelay, float repeatRate) const {
    if (IsRunning()) {
        VantleLog::LogWarning("Sequence is already Running");
        return;
    }
    // A stop request from an earlier run stays set until here and would otherwise end the new run
    // early.
    _shared->stop = false;
    _shared->stopNow = false;
    MainThreadExecutor::StartSequence(*this, numberOfRepeat, initialDelay, repeatRate);
}

void Sequence::RunOn(Engine::Component& executor, float initialDelay, float repeatRate,
                     int numberOfRepeat) const {
    executor.StartRoutine(GlobalRoutine(_shared, initialDelay, repeatRate, numberOfRepeat));
}

void Sequence::Stop() const {
    if (!IsRunning()) {
        VantleLog::LogWarning(kNotRunning);
    }
    // Lets the current pass finish, whereas `StopNow` skips its remaining steps.
    _shared->stop = true;
}

void Sequence::StopNow() const {
    if (!IsRunning()) {
        VantleLog::LogWarning(LogSource::Sequence, kNotRunning);
    }
    _shared->stopNow = true;
}

bool Sequence::IsRunning() const {
    return _shared->isRunning;
}

Sequence::StepMaker Sequence::StepOf(Action action) {
    return [action = std::move(action)] { return CallThenWait(action); };
}

Sequence::StepMaker Sequence::StepOf(Routine routine) {
    return [shared = std::make_shared<Routine>(std::move(routine))] { return Continue(shared); };
}

Routine Sequence::GlobalRoutine(std::shared_ptr<Shared> sequence, float initialDelay,
                                float repeatRate, int numberOfRepeat) {
    // The flag is a reference into `sequence`, a parameter, which outlives this local when the
    // frame is destroyed.
    const RaisedFlag running(sequence->isRunning);
    if (initialDelay > 0) {
        co_await Seconds(initialDelay);
    }
    for (int passesLeft = numberOfRepeat;;) {
        // Compared after the pass to see whether any step waited. A list with no steps, or with
        // only zero frame delays, ends in the frame it began.
        const std::uint64_t firstFrame = Engine::Time::FrameCount();
        // The size and the flag are read before each step, so steps added during a run still play
        // in the same pass. `StopNow` doesn't interrupt a step that is already waiting; it takes
        // effect when that step ends.
        for (std::size_t i = 0; i < sequence->steps.size() && !sequence->stopNow; ++i) {
            const Routine step = sequence->steps[i]();
            co_await step;
        }
        // A count of 3 is tested as 3, 2 and 1, and ends after the third pass. The test follows
        // the pass, so a count of 0 still plays once.
        if (sequence->stop || sequence->stopNow ||
            (numberOfRepeat != kForever && passesLeft-- <= 1)) {
            co_return;
        }
        if (repeatRate > 0) {
            co_await Seconds(repeatRate);
        } else if (numberOfRepeat == kForever && Engine::Time::FrameCount() == firstFrame) {
            co_await NextFrame();  // endless passes that never wait would hang the game
        }
    }
}

Sequence& Sequence::Add(StepMaker step) {
    _shared->steps.push_back(std::move(step));
    return *this;
}

}  // namespace Pelkor::Services::DevTools
