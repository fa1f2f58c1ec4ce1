#include <thread>

#include "core/scheduling/exponential_back_off.h"
#include "core/scheduling/game_timer.h"
#include "core/scheduling/promise_extensions.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "support/kit_test.h"

using namespace Pelkor::Services::DevTools;
using Pelkor::Tools::Class::ExponentialBackOff;
using Pelkor::Tools::Extensions::PromiseExtensions;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

class SchedulingTest : public KitTest {
protected:
    SchedulingTest() { Launch(); }

    auto Note(char letter) {
        return [this, letter] { calls += letter; };
    }

    auto NoteTime() {
        return [this] { times.push_back(Engine::Time::Now()); };
    }

    std::string calls;
    std::vector<double> times;
};

}  // namespace

TEST_F(SchedulingTest, QueuedActionsRunInOrderWhateverOneOfThemThrowsOrQueues) {
    MainThreadExecutor::ExecuteInLateFrame(Note('z'));
    MainThreadExecutor::ExecuteInFrame([&] { MainThreadExecutor::ExecuteInFrame(Note('n')); });
    MainThreadExecutor::ExecuteInFrame([] { throw std::runtime_error("oops"); });
    MainThreadExecutor::ExecuteInFrame(Note('a'));
    MainThreadExecutor::ExecuteInFixedStep(nullptr);
    EXPECT_THROW(MainThreadExecutor::ExecuteInFrame(nullptr), std::invalid_argument);

    PlayFrames();
    EXPECT_EQ(calls, "az");
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
    PlayFrames();
    EXPECT_EQ(calls, "azn");
}

TEST_F(SchedulingTest, ThreadsMayQueueBeforeTheExecutorExists) {
    std::vector<std::jthread> threads;
    threads.reserve(3);
    for (int i = 0; i < 3; ++i) {
        threads.emplace_back([&] { MainThreadExecutor::ExecuteInFrame(Note('t')); });
    }
    threads.clear();
    PlayFrames();
    EXPECT_EQ(calls, "ttt");
    EXPECT_EQ(Engine::FindComponents<MainThreadExecutor>().size(), 1U);
}

TEST_F(SchedulingTest, OneShotFocusHandlersComeFirstAndTheTimerSkipsTimeAway) {
    MainThreadExecutor::ExecuteOnEachFocusChange(
        [&](bool hasFocus) { calls += hasFocus ? 'I' : 'O'; });
    MainThreadExecutor::ExecuteOnNextFocusChange([&](bool /*hasFocus*/) { calls += '1'; });
    GameTimer::GetTime();
    clock->Advance(10);
    runtime->SetFocus(false);
    clock->Advance(5);
    runtime->SetFocus(true);
    clock->Advance(3);
    EXPECT_EQ(calls, "1OI");
    EXPECT_FLOAT_EQ(GameTimer::GetTime(), 13);
}

TEST_F(SchedulingTest, ASequenceRepeatsWithAWaitBetweenPassesAndNoneAfterTheLast) {
    const Sequence sequence = Sequence::Create().AddFrameDelay(0).AddAction(NoteTime());
    sequence.RunRepeat(3, 1, 5);
    sequence.Run();
    EXPECT_THAT(TakeWarnings(), ElementsAre("[vantle]: Sequence is already Running"));

    ASSERT_TRUE(PlayUntil([&] { return !sequence.IsRunning(); }));
    EXPECT_THAT(times, Pointwise(DoubleNear(0.05), {1.0, 6.0, 11.0}));
    EXPECT_LT(Engine::Time::Now(), 11.1);
}

TEST_F(SchedulingTest, StopFinishesThePassWhileStopNowFinishesOnlyTheWait) {
    const Sequence sequence =
        Sequence::Create().AddAction(Note('a')).AddDelay(1).AddAction(Note('b'));
    for (const auto& [stop, expected] :
         {std::pair{&Sequence::Stop, "ab"}, {&Sequence::StopNow, "a"}}) {
        calls.clear();
        sequence.RunRepeat(Sequence::kForever);
        PlaySeconds(0.5);
        (sequence.*stop)();
        PlayFrames();
        EXPECT_TRUE(sequence.IsRunning());
        PlaySeconds(3);
        EXPECT_EQ(calls, expected);
    }
    sequence.StopNow();
    EXPECT_THAT(TakeWarnings(), ElementsAre("[sequence]: Sequence is not Running"));
}

TEST_F(SchedulingTest, AStepThatThrowsLeavesTheSequenceIdleAndAnEmptyEndlessOneDoesNotHang) {
    EXPECT_FALSE(Sequence::Run([] { throw std::runtime_error("oops"); }).IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));

    const Sequence empty;
    empty.RunRepeat(Sequence::kForever);
    PlayFrames(2);
    EXPECT_TRUE(empty.IsRunning());
}

TEST_F(SchedulingTest, RetriesComeAfterDoublingWaitsUntilTheLimitOrAReset) {
    ExponentialBackOff backOff(
        [&](int /*attempt*/) {
            NoteTime()();
            backOff.Failed();
        },
        0.5F, 2, 6);
    backOff.Start();
    PlaySeconds(40);
    EXPECT_THAT(times, Pointwise(DoubleNear(0.05), {0.0, 0.5, 1.5, 3.5, 7.5, 15.5}));
    EXPECT_TRUE(backOff.HasFailed());

    times.clear();
    backOff.Start();
    backOff.Reset();
    PlaySeconds(2);
    EXPECT_EQ(times.size(), 1U);
}

TEST_F(SchedulingTest, ContinuationsMoveToTheMainThreadAndRejectionsPassThemBy) {
    const Promise<int> source;
    const Promise<int> result = PromiseExtensions::ThenInMainThread(
        source, [&](int /*value*/) { calls += runtime->IsMainThread() ? 'm' : 'w'; });
    std::jthread([&] { source.Resolve(7); }).join();
    EXPECT_EQ(Await(result), 7);

    const auto refused = PromiseExtensions::ThenInMainThread(Promise<>::Rejected("no"), [&] {
        calls += '!';
        return Promise<int>::Resolved(1);
    });
    const auto caught = PromiseExtensions::CatchInMainThread(
        refused, [&](const std::exception_ptr& /*error*/) { calls += 'c'; });
    EXPECT_EQ(AwaitError(PromiseExtensions::FinallyInMainThread(caught, Note('f'))), "no");
    PlayFrames();
    EXPECT_EQ(calls, "mcf");
}
