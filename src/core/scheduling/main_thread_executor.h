#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Pelkor::Services::DevTools {

class Sequence;

/// The kit's way onto the main thread. Any thread may queue an action; the actions of one queue run
/// in order, and one queued while they run waits for the next pass. An action that throws is logged
/// and the rest still run.
///
/// The component that drains the queues makes its own object on first use and outlives scenes.
class MainThreadExecutor final : public Engine::Component {
public:
    using Action = std::function<void()>;
    using FocusHandler = std::function<void(bool hasFocus)>;

    /// These throw `std::invalid_argument` for an empty action, but for the fixed step's, which
    /// ignores it.
    static void ExecuteInFrame(Action action);
    static void ExecuteInLateFrame(Action action);
    static void ExecuteInFixedStep(Action action);
    static void ExecuteOnNextFocusChange(FocusHandler action);
    static void ExecuteOnEachFocusChange(FocusHandler action);

    /// Starts the routine on the executor in the next frame.
    static void ExecuteRoutine(Routine routine);

    /// Runs a sequence on the executor, from within this call when made on the main thread.
    static void StartSequence(const Sequence& sequence, int numberOfRepeat, float initialDelay,
                              float repeatRate);

    /// Stops every routine and sequence that runs on the executor.
    static void StopAllRoutines();

    /// Makes the executor's object, unless there is one or the application is quitting.
    static void InitExecutorObject(bool visible);

private:
    void OnCreate() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnFocusChanged(bool hasFocus) override;

    struct Dispatch;

    bool IsInstance();
    /// Kept, so that a pass with nothing queued takes no lock at all.
    Dispatch& Queues();

    Dispatch* _queues = nullptr;

    BOOST_DESCRIBE_CLASS(MainThreadExecutor, (Component), (), (), ())
};

}  // namespace Pelkor::Services::DevTools
