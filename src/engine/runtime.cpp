/*
 * Sets up, steps and tears down one launch of the application. The constructor fills the context's
 * state, Start loads the first scene, and RunFrame then calls the subsystems in a fixed order, on
 * which starts, routines and destruction rely. Being out of focus reduces a frame to tasks alone,
 * and quitting goes through loss of focus first.
 */
#include "engine/runtime.h"

#include <thread>

#include "base/log.h"
#include "base/maths/random.h"
#include "engine/animation/animation_player.h"
#include "engine/assets/assets.h"
#include "engine/input/pointer.h"
#include "engine/physics/contacts.h"
#include "engine/register_types.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/routines/tasks.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "engine/ui/pointer_router.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestQuitDelay = 1s;
constexpr auto kQuitPollInterval = 2ms;

/// The network runs on the wall clock, whichever clock the runtime was given.
void FinishPendingWork() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestQuitDelay;
    Tasks::RunDue();
    while (Tasks::IsQuitDelayed() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kQuitPollInterval);
        Tasks::RunDue();
    }
}

}  // namespace

// The start time is read through the stored options, so these must stay declared before it.
Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)), _startedAt(Clock().Seconds()) {
    try {
        // These come first so that they go last: destructors may still log and post.
        Log::PrintFrom(Log::Level::Info);
        Tasks::RunDue();

        Random::Seed(_options.seed);
        Assets::Library().AddSource(std::make_shared<FolderSource>(_options.assetsFolder));
        RegisterTypes();
        for (const auto& module : _options.modules) {
            module();
        }
    } catch (...) {
        // The destructor does not run when the constructor throws, so the clean-up is called here.
        ShutDown();
        throw;
    }
}

Runtime::~Runtime() {
    ShutDown();
}

Runtime& Runtime::Current() {
    return static_cast<Runtime&>(Context::Current());
}

void Runtime::Start() {
    beforeFirstScene.Raise();
    Scenes::Load(0);
    Scenes::FinishLoading();
    afterFirstScene.Raise();
    Get<Lifecycle>().ReportFocus(_hasFocus);
    Time::SkipToPresent();
}

void Runtime::RunFrame() {
    if (!_hasFocus) {
        Tasks::RunDue();
        return;
    }
    auto& lifecycle = Get<Lifecycle>();
    const int fixedSteps = Time::BeginFrame();
    Pointer::BeginFrame();
    Get<PointerRouter>().Route();
    // Before the starts, so that a component which a task enables here is started in this same
    // frame.
    Tasks::RunDue();
    lifecycle.RunStarts();
    for (int step = 0; step < fixedSteps; ++step) {
        lifecycle.RunFixedUpdates();
    }
    lifecycle.RunUpdates();
    // A routine that an update has just started is already waiting since this frame, and is left
    // until the next.
    Get<RoutineScheduler>().ResumeDue();
    AnimationPlayer::AdvanceAll();
    Get<Contacts>().Report();
    lifecycle.RunLateUpdates();
    Log::Guarded(Scenes::FinishLoading);
    // Last, so that what is doomed during the frame still exists for its other steps.
    lifecycle.RunDestruction();
}

void Runtime::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) {
        return;
    }
    if (!hasFocus) {
        Pointer::Cancel();
    }
    Time::SkipToPresent();
    Get<Lifecycle>().ReportFocus(hasFocus);
}

void Runtime::Quit() {
    if (_isQuitting) {
        return;
    }
    // Focus goes first. IsQuitting stays false until the pending work has had its time.
    SetFocus(false);
    FinishPendingWork();
    _isQuitting = true;
    Get<Lifecycle>().ReportQuit();
}

// The order matters: workers may still post, so they are joined first; scene objects are unloaded
// while the state that they use exists; then tasks and timers are dropped, and the context's
// values go last.
void Runtime::ShutDown() {
    _isQuitting = true;
    Tasks::JoinWorkers();
    Scenes::UnloadAll();
    Tasks::AbandonAll();
    DestroyValues();
}

}  // namespace Engine
