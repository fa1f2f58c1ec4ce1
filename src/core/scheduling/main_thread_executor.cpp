/*
 * Carries work from any thread to the main thread through four queues, which one scene component
 * drains in its frame, late frame, fixed step and focus callbacks. Queueing an action first makes
 * sure that component exists, or posts its creation when called from another thread. The queues
 * live in the shared `Dispatch` state and not in the component, so waiting actions outlast the
 * component that would have run them. Sequences skip the queues and start directly on the
 * component.
 */
#include "core/scheduling/main_thread_executor.h"

#include "core/scheduling/action_queue.h"
#include "core/scheduling/sequence.h"
#include "engine/routines/tasks.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"

namespace Pelkor::Services::DevTools {

struct MainThreadExecutor::Dispatch {
    ActionQueue<> frame;
    ActionQueue<> lateFrame;
    ActionQueue<> fixedStep;
    ActionQueue<bool> focus;
    Ref<MainThreadExecutor> instance;
    bool wasCreated = false;
};

namespace {

template <class... Arguments>
void Enqueue(ActionQueue<Arguments...>& queue, std::function<void(Arguments...)> action,
             typename ActionQueue<Arguments...>::Runs runs = {}) {
    // Checked on the caller's thread, so the exception reaches whoever passed the empty action and
    // not a later drain. A `runs` left as `{}` is the first enumerator, `Once`.
    if (!action) {
        throw std::invalid_argument("Value cannot be null: action");
    }
    MainThreadExecutor::InitExecutorObject(true);
    queue.Add(std::move(action), runs);
}

}  // namespace

void MainThreadExecutor::ExecuteInFrame(Action action) {
    Enqueue(State<Dispatch>().frame, std::move(action));
}

void MainThreadExecutor::ExecuteInLateFrame(Action action) {
    Enqueue(State<Dispatch>().lateFrame, std::move(action));
}

void MainThreadExecutor::ExecuteInFixedStep(Action action) {
    if (action) {
        Enqueue(State<Dispatch>().fixedStep, std::move(action));
    }
}

void MainThreadExecutor::ExecuteOnNextFocusChange(FocusHandler action) {
    Enqueue(State<Dispatch>().focus, std::move(action));
}

void MainThreadExecutor::ExecuteOnEachFocusChange(FocusHandler action) {
    Enqueue(State<Dispatch>().focus, std::move(action), ActionQueue<bool>::Runs::EveryPass);
}

void MainThreadExecutor::ExecuteRoutine(Routine routine) {
    // `std::function` needs a copyable callable, so the lambda shares a pointer to the routine,
    // which is moved out when the action runs.
    ExecuteInFrame([waiting = std::make_shared<Routine>(std::move(routine))] {
        State<Dispatch>().instance->StartRoutine(std::move(*waiting));
    });
}

void MainThreadExecutor::StartSequence(const Sequence& sequence, int numberOfRepeat,
                                       float initialDelay, float repeatRate) {
    if (!Context::Current().IsMainThread()) {
        Engine::Tasks::Post(
            [=] { StartSequence(sequence, numberOfRepeat, initialDelay, repeatRate); });
        return;
    }
    InitExecutorObject(false);
    // There is no instance while the application quits, and the sequence is then dropped without
    // an error.
    if (const Ref<MainThreadExecutor> executor = State<Dispatch>().instance) {
        sequence.RunOn(*executor, initialDelay, repeatRate, numberOfRepeat);
    }
}

void MainThreadExecutor::StopAllRoutines() {
    if (!Context::Current().IsMainThread()) {
        Engine::Tasks::Post(StopAllRoutines);
    } else if (const Ref<MainThreadExecutor> executor = State<Dispatch>().instance) {
        // The qualifier picks the base class's method; the bare name would find this static
        // function and recurse forever.
        executor->Component::StopAllRoutines();
    }
}

void MainThreadExecutor::InitExecutorObject(bool visible) {
    if (!Context::Current().IsMainThread()) {
        // The scene is the main thread's alone. Posted work comes before the frame's updates.
        Engine::Tasks::Post([visible] { InitExecutorObject(visible); });
        return;
    }
    auto& dispatch = State<Dispatch>();
    // Several threads may each have posted a creation before the first one ran; the later ones
    // stop here.
    if (dispatch.instance || Engine::Runtime::Current().IsQuitting()) {
        return;
    }
    // Raised before `AddComponent`, because `OnCreate` reads it to tell a component made here from
    // one placed in a scene by other means, which has to ask for the real executor.
    dispatch.wasCreated = true;
    Engine::SceneObject& object = Engine::SceneObject::Create("MainThreadExecuter");
    object.SetHideFlags(visible ? Engine::HideFlags::None : Engine::HideFlags::HideAndDontSave);
    Engine::Scenes::KeepAcrossLoads(object);
    dispatch.instance = object.AddComponent<MainThreadExecutor>();
}

void MainThreadExecutor::OnCreate() {
    if (!State<Dispatch>().wasCreated) {
        InitExecutorObject(true);
    }
}

void MainThreadExecutor::OnDisable() {
    // A second component must not detach the working one when it's disabled. Once the instance is
    // cleared, the next call to `InitExecutorObject` can make a new one.
    if (IsInstance()) {
        Queues().instance = nullptr;
    }
}

void MainThreadExecutor::FixedUpdate() {
    if (IsInstance()) {
        Queues().fixedStep.Drain();
    }
}

void MainThreadExecutor::Update() {
    if (IsInstance()) {
        Queues().frame.Drain();
    }
}

void MainThreadExecutor::LateUpdate() {
    if (IsInstance()) {
        Queues().lateFrame.Drain();
    }
}

void MainThreadExecutor::OnFocusChanged(bool hasFocus) {
    if (IsInstance()) {
        Queues().focus.Drain(hasFocus);
    }
}

bool MainThreadExecutor::IsInstance() {
    return Queues().instance.Get() == this;
}

MainThreadExecutor::Dispatch& MainThreadExecutor::Queues() {
    if (_queues == nullptr) {
        _queues = &State<Dispatch>();
    }
    return *_queues;
}

}  // namespace Pelkor::Services::DevTools
