/*
 * Checks how promises chain, reject and combine, and how an event copes with changes to its
 * subscribers while it is being raised.
 */
#include "base/promise.h"

#include <gmock/gmock.h>

#include "base/context.h"
#include "base/event.h"
#include "base/log.h"

using testing::ElementsAre;

TEST(PromiseTest, AChainFollowsValuesPromisesAndRecoveries) {
    const Promise<int> first;
    Promise<std::string> second;
    int finallyCount = 0;
    // The 1 becomes 2, the chain then waits for second, whose text is thrown as an error; Finally
    // lets that pass and Catch turns it back into "once". The later "twice" is ignored, since a
    // promise settles once.
    const auto last =
        first.Then([](int value) { return value + 1; })
            .Then([&](int /*value*/) { return second; })
            .Then([](const std::string& text) -> std::string { throw std::runtime_error(text); })
            .Finally([&] { ++finallyCount; })
            .Catch([](const std::exception_ptr& error) { return Log::MessageOf(error); });
    first.Resolve(1);
    EXPECT_TRUE(last.IsPending());
    second.Resolve("once");
    second.Resolve("twice");
    EXPECT_EQ(last.Result(), "once");
    EXPECT_EQ(finallyCount, 1);
}

TEST(PromiseTest, OnlyARejectionThatNobodyHandlesIsLogged) {
    const Context context;
    std::vector<std::string> lines;
    Log::PrintNothing();
    Log::Listen([&](Log::Level /*level*/, const std::string& line) { lines.push_back(line); });

    // Both promises are rejected before a handler is attached, so a report made at the rejection
    // itself would log the handled one too.
    Promise<>::Rejected("handled").Then([] {}).Catch([](const std::exception_ptr& /*error*/) {});
    Promise<>::Rejected("lost").Then([] {});
    EXPECT_THAT(lines, ElementsAre("Unhandled rejection: lost"));
}

TEST(PromiseTest, WaitingForAllKeepsTheOrderOfTheList) {
    const std::vector<Promise<int>> promises(2);
    const auto all = WhenAll(promises);
    promises[1].Resolve(2);
    EXPECT_TRUE(all.IsPending());
    promises[0].Resolve(1);
    EXPECT_THAT(all.Result(), ElementsAre(1, 2));
}

TEST(EventTest, ARaiseCallsTheListAsItWasWhenItBegan) {
    Event<> event;
    std::string calls;
    Subscription second{};
    event.Subscribe([&] {
        calls += 'a';
        // The first raise still calls b and not yet the new c, giving "ab". The second calls a and
        // that c, but not the c added during it, giving "ac".
        event.Unsubscribe(second);
        event.Subscribe([&] { calls += 'c'; });
    });
    second = event.Subscribe([&] { calls += 'b'; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "abac");
}
