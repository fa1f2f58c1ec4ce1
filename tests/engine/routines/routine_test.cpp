/*
 * Runs coroutines on a component or as free tasks and checks when they resume, what ends them and
 * when their memory is freed. The coroutines report through pointers to variables of the test,
 * which must outlive them. Routines advance as frames are played, while a task can also hop to a
 * worker thread and back.
 */
#include "engine/probe.h"
#include "engine/routines/task.h"
#include "engine/time.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using RoutineTest = ProbeTest;

/// Does something between two waits, while holding memory that must outlive it.
Routine ActThenCount(std::function<void()> act, int* steps) {
    // A hundred characters are too many for a string's inner buffer, so they live on the heap and
    // are freed with the coroutine's frame. Reading them after the act shows whether the frame is
    // still alive.
    const std::string held(100, 'x');
    co_await NextFrame();
    act();
    *steps += held.back() == 'x' ? 1 : 0;
    co_await NextFrame();
    ++*steps;
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("tripped");
}

Routine WaitEachWay(std::vector<double>* times, const bool* isReady) {
    times->push_back(Time::Real());
    co_await Seconds(1);
    times->push_back(Time::Real());
    co_await RealSeconds(1);
    times->push_back(Time::Real());
    co_await Until([&] { return *isReady; });
    // The exception passes through this wait into the waiting routine, so the -1 below is not
    // recorded.
    co_await Fail();
    times->push_back(-1);
}

int Answer() {
    return 21;
}

Task<int> DoubleLater(bool* wasOnMainThread) {
    const int half = co_await Tasks::RunOnWorker(Answer);
    co_await Tasks::Delay(0.05);
    *wasOnMainThread = Context::Current().IsMainThread();
    co_return 2 * half;
}

// A coroutine keeps its parameters in its frame, so even the unnamed pointer counts as an owner
// until the frame is freed.
Task<> WaitForGood(std::shared_ptr<int> /*held*/) {
    const Promise<> never;
    co_await never;
}

}  // namespace

TEST_F(RoutineTest, WaitsFollowTheirOwnClocksAndAFailureEndsTheWholeChain) {
    std::vector<double> times;
    bool isReady = false;
    Time::SetScale(0.5F);
    const RoutineHandle routine = SpawnProbe("A").StartRoutine(WaitEachWay(&times, &isReady));
    // The routine ran up to its first wait inside StartRoutine, before a frame was played.
    EXPECT_EQ(times.size(), 1U);

    PlaySeconds(4);
    EXPECT_TRUE(routine.IsRunning());
    isReady = true;
    // One frame for the condition to be noticed and one for the wait inside the failing routine.
    PlayFrames(2);
    const auto about = [](double time) { return testing::DoubleNear(time, 0.001); };
    // At half speed one game second takes two real ones; the real second after it ignores the
    // scale, giving 0, 2 and 3.
    EXPECT_THAT(times, ElementsAre(about(0), about(2), about(3)));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre("tripped"));
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsToItsNextWaitAndNoFurther) {
    const std::vector<std::function<void(Probe&)>> endings = {
        [](Probe& probe) { probe.StopAllRoutines(); },
        [](Probe& probe) { probe.Owner().SetActive(false); },
        [](Probe& probe) { Destroy(probe.Owner()); },
        [](Probe& probe) { DestroyNow(probe.Owner()); },
    };
    for (const auto& end : endings) {
        Probe& probe = SpawnProbe("A");
        int steps = 0;
        probe.StartRoutine(ActThenCount([&] { end(probe); }, &steps));
        PlayFrames(3);
        // The act ends the routine from within, yet the code up to the next wait still runs and
        // counts 1. A count of 2 would mean it was resumed afterwards.
        EXPECT_EQ(steps, 1);
    }
}

TEST_F(RoutineTest, OneStartedInAnUpdateWaitsForTheNextFrameAndOutlastsDisabling) {
    Probe& probe = SpawnProbe("A");
    int steps = 0;
    probe.eachUpdate = [&] {
        probe.StartRoutine(ActThenCount([] {}, &steps));
        // Disabling the component stops further updates, so a single routine is started. That one
        // goes on, unlike when the whole object is made inactive.
        probe.SetEnabled(false);
    };
    PlayFrames();
    EXPECT_EQ(steps, 0);
    PlayFrames(2);
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, ATaskResumesOnTheMainThreadEvenOutOfFocus) {
    // The game clock stands still without focus, but workers and task delays must carry on or this
    // wait would never end.
    runtime->SetFocus(false);
    bool wasOnMainThread = false;
    EXPECT_EQ(Await(DoubleLater(&wasOnMainThread)), 42);
    EXPECT_TRUE(wasOnMainThread);
}

TEST_F(RoutineTest, ATaskThatNeverEndsIsFreedWithItsRuntime) {
    const auto held = std::make_shared<int>();
    WaitForGood(held);
    // The task returned above was thrown away, but its suspended frame still holds the second
    // reference until the next launch drops the old runtime.
    EXPECT_EQ(held.use_count(), 2);
    Launch();
    EXPECT_EQ(held.use_count(), 1);
}
