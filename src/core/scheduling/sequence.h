#pragma once

#include <functional>
#include <memory>

#include "engine/routines/routine.h"

namespace Engine {
class Component;
}

namespace Pelkor::Services::DevTools {

/// A timer for code that is no component: a chain of actions and waits that runs on the main
/// thread's executor, once or repeatedly. Copies are the same sequence, and a running one needs no
/// owner.
///
///     Sequence::Create().AddDelay(2).AddAction(retry).Run();
class Sequence {
public:
    using Action = std::function<void()>;
    using StepMaker = std::function<Routine()>;

    /// As a number of passes: until stopped.
    static constexpr int kForever = -1;

    /// An idle sequence without steps.
    Sequence();
    static Sequence Create() { return {}; }

    /// A sequence of one step, which starts at once.
    Sequence(StepMaker step, float initialDelay, float repeatRate, int numberOfRepeat);

    /// Shortcuts to that.
    static Sequence Run(Routine routine, float delay = 0);
    static Sequence Run(Action action, float delay = 0);
    static Sequence RunRepeat(Routine routine, int numberOfRepeat, float initialDelay = 0,
                              float repeatRate = 0);

    /// For an action, or for a function that makes a fresh routine for each pass.
    template <std::invocable Step>
    static Sequence RunRepeat(Step step, int numberOfRepeat, float initialDelay = 0,
                              float repeatRate = 0) {
        if constexpr (std::same_as<std::invoke_result_t<Step>, Routine>) {
            return {std::move(step), initialDelay, repeatRate, numberOfRepeat};
        } else {
            return {StepOf(std::move(step)), initialDelay, repeatRate, numberOfRepeat};
        }
    }

    /// Calls the action, then waits a frame.
    Sequence& AddAction(Action action);
    /// Runs the routine to its end; in later passes it is over at once.
    Sequence& AddAction(Routine routine);
    Sequence& AddDelay(float gameSeconds);
    Sequence& AddRealTimeDelay(float realSeconds);
    Sequence& AddFrameDelay(int frameCount);
    Sequence& WaitUntil(std::function<bool()> condition);
    /// Appends the steps that the other holds now.
    Sequence& AddSequence(const Sequence& other);
    void Clear();

    /// The first step runs inside the call unless there is a delay. Times are in game seconds, and
    /// `repeatRate` is the wait between passes. A running sequence only warns.
    void Run(float delay = 0) const;
    void RunRepeat(int numberOfRepeat, float initialDelay = 0, float repeatRate = 0) const;
    void RunOn(Engine::Component& executor, float initialDelay = 0, float repeatRate = -1,
               int numberOfRepeat = 1) const;

    /// Ends after the present pass.
    void Stop() const;
    /// Ends before the next step; the one that is waiting finishes its wait.
    void StopNow() const;

    bool IsRunning() const;

private:
    struct Shared;

    static StepMaker StepOf(Action action);
    static StepMaker StepOf(Routine routine);
    static Routine GlobalRoutine(std::shared_ptr<Shared> sequence, float initialDelay,
                                 float repeatRate, int numberOfRepeat);
    Sequence& Add(StepMaker step);

    std::shared_ptr<Shared> _shared;
};

}  // namespace Pelkor::Services::DevTools
