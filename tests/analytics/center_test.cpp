/*
 * Follows events from the game's calls through AnalyticsCenter to the providers: how names and
 * parameters are normalised, how occurrences are counted in the store, how deliveries wait until
 * the centre and the provider are ready, and how the configuration picks the providers. The last
 * tests go through the shop, menu and level helpers, which send their events by the same path.
 * Tests about the time before the centre exists call Launch and then Init themselves, and the
 * others use LaunchAnalytics. Counts live in the store, so they go on across the launches of one
 * test.
 */
#include "analytics/events/common_events.h"
#include "analytics/events/hyper_casual_game_events.h"
#include "analytics/events/shop_events.h"
#include "support/analytics_test.h"

namespace {

using namespace Pelkor::Services::ExternalServices::Analytics;
using namespace testing;

using CenterTest = AnalyticsTest;

TEST_F(CenterTest, AnEventIsNormalisedAsItIsSentAndDeliveredOnceTheCentreExists) {
    Launch();
    AnalyticsCenter::Current() = {"Main menu", "classic", 0};
    // The name becomes "level done", true is written as "True" and the empty parameter is dropped.
    // The caller's "menu" clashes with the menu of the context, so it is renamed "custom menu",
    // and its "m" replaces the 2 that was given under that name.
    AnalyticsCenter::SendGamePlayEvent(
        "Level_Done", 2.5F,
        {{"Skin_Name", "x"}, {"custom_menu", 2}, {"menu", "m"}, {"empty", {}}, {"won", true}});
    // Clearing the context before delivery proves that menu, mode and level are taken when the
    // event is sent, not when it arrives.
    AnalyticsCenter::Current() = {};
    PlaySeconds(1);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    AnalyticsCenter::Init();
    // Four names lead to two deliveries, both with occurrence 2: the count rises once for each
    // send, not for each provider. It follows on from "Level_Done" because names are normalised
    // before they are counted.
    AnalyticsCenter::SendEvent("level done", {"Facebook", "facebook", "Nobody", "Facebook"});
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("level done=2.5, skin name: x, custom menu: m, won: True, occurence: 1, "
                    "menu: Main menu, mode: classic, level: 0",
                    "level done=1, occurence: 2", "level done=1, occurence: 2"));
}

TEST_F(CenterTest, AnEventForNobodyWarnsAndIsStillCounted) {
    LaunchAnalytics();
    AnalyticsCenter::SendEvent("lost", {});
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("[analytics]: No providers defined, not sending anything!",
                            "Event lost couldn't be sent because no provider was given."));
    EXPECT_EQ(options.store->GetInteger("event_occurence_lost"), 1);
}

TEST_F(CenterTest, ADamagedOrEndlessCountGoesOnWithinTheRangeOfAnEvent) {
    // A negative count is treated as none, so the next occurrence is 1.
    options.store->SetInteger("event_occurence_below", -5);
    // Adding one to this value would overflow. The count is held at 2147483647, the largest 32-bit
    // integer, and is stored that way too.
    options.store->SetInteger("event_occurence_beyond", std::numeric_limits<std::int64_t>::max());
    Launch();
    AnalyticsCenter::Init();
    AnalyticsCenter::SendEvent("below", {"Facebook"});
    AnalyticsCenter::SendEvent("beyond", {"Facebook"});
    EXPECT_THAT(TakeEvents(),
                ElementsAre("below=1, occurence: 1", "beyond=1, occurence: 2147483647"));
    EXPECT_EQ(options.store->GetInteger("event_occurence_below"), 1);
    EXPECT_EQ(options.store->GetInteger("event_occurence_beyond"), 2147483647);
}

TEST_F(CenterTest, WaitingDeliveriesShareOneTimerKeepTheirOrderAndFailAlone) {
    social->isInitialized = false;
    LaunchAnalytics();
    // This event is first in the queue and is missing from the 500 that arrive, so one failing
    // delivery must not take along those behind it.
    AnalyticsCenter::SendEvent("poison", {"Facebook"});
    for (int i = 0; i < 500; ++i) {
        AnalyticsCenter::SendEvent("tick", {"Facebook"});
    }
    social->readinessChecks = 0;
    PlaySeconds(1);
    // With 501 deliveries waiting, a timer for each would ask the provider hundreds of times a
    // second. At most 20 checks in one second means that they share one.
    EXPECT_LE(social->readinessChecks, 20);

    social->isInitialized = true;
    PlaySeconds(0.1);
    ASSERT_THAT(social->events, SizeIs(500));
    // The last to arrive carries the highest count, as it must if the order of sending is kept.
    EXPECT_EQ(social->events.back(), "tick=1, occurence: 500");
}

TEST_F(CenterTest, ThereIsOneConfigurationOfEachClassAndTheFirstListedWins) {
    LaunchAnalytics();
    EXPECT_THAT(AnalyticsCenter::GetAllProviders(), SizeIs(9));
    EXPECT_THAT(AnalyticsCenter::GetGamePlayProviders(),
                ElementsAre("Amplitude", "Facebook", "GameAnalytics", "GoogleVelometry"));
    EXPECT_THAT(AnalyticsCenter::GetUAProviders(), ElementsAre("GoogleVelometry"));

    // Both entries are of the same class, and the first decides: Facebook leaves the gameplay
    // providers and joins the UA ones under the name FACEBOOK. Providers that aren't listed here
    // still appear.
    files["config/Analytics/AnalyticsConfig.yaml"] = R"(type: AnalyticsProviderConfig
configurations:
  - {type: FacebookAnalyticsConfig, name: FACEBOOK, useForGamePlay: false, useForUA: true}
  - {type: FacebookAnalyticsConfig})";
    LaunchAnalytics();
    // The name passed in is left out of the result.
    EXPECT_THAT(AnalyticsCenter::GetGamePlayProviders("Amplitude"),
                ElementsAre("GameAnalytics", "GoogleVelometry"));
    EXPECT_THAT(AnalyticsCenter::GetUAProviders(), ElementsAre("FACEBOOK", "GoogleVelometry"));
    // One start for each of the two launches, although the second configuration lists the class
    // twice.
    EXPECT_EQ(social->starts, 2);
}

TEST_F(CenterTest, AnInitCallBackCountsOnlyOnceTheCentreExists) {
    Launch();
    int calls = 0;
    // The three callbacks add 10, 1 and 100, so the sum tells which of them ran. One registered
    // before Init is not called even afterwards, one registered after it runs at once, and an
    // unknown provider only causes a warning.
    AnalyticsCenter::RegisterProvidersInitCallBack("GameAnalytics", [&] { calls += 10; });
    AnalyticsCenter::Init();
    AnalyticsCenter::RegisterProvidersInitCallBack("GameAnalytics", [&] { ++calls; });
    AnalyticsCenter::RegisterProvidersInitCallBack("Nobody", [&] { calls += 100; });
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("'Nobody'")));
}

TEST_F(CenterTest, TheDesktopKitsLogWhatTheyAreGivenWhenAskedTo) {
    options.modules.emplace_back(Kits::ProvideDesktopKits);
    options.settings.kits.log = true;
    LaunchAnalytics();
    ShopEvents::ResourcesSpent("coins", 5, "skin", "3");
    // Deliveries go out on a timer, so a little time has to pass before the kits can log them.
    PlaySeconds(0.1);
    EXPECT_THAT(
        TakeLines(Log::Level::Info),
        IsSupersetOf({"[attribution] start in the sandbox", "[game analytics] resources spent = 1",
                      "[social] resources spent = 1, name: coins, amount: 5, itemtype: "
                      "skin, itemid: 3, occurence: 1"}));
}

TEST_F(CenterTest, TheFirstMenuOfALaunchCountsASessionAndEachClosesTheOneBefore) {
    LaunchAnalytics();
    CommonEvents::OpenMenu("Main menu");
    // The time between the two menus becomes both the value and the "time" of the close event.
    // That event still carries the old menu as its context, so it has to be sent before the new
    // menu takes over.
    clock->Advance(3.5);
    CommonEvents::OpenMenu("shop");
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("reachability=1, status: ReachableViaLocalAreaNetwork, occurence: 1",
                    "session count=1, occurence: 1",
                    "open menu=1, name: Main menu, occurence: 1, menu: Main menu",
                    "close menu=3.5, name: Main menu, time: 3.5, occurence: 1, menu: Main menu",
                    "open menu=1, name: shop, occurence: 2, menu: shop"));

    LaunchAnalytics();
    CommonEvents::OpenMenu("Main menu");
    EXPECT_THAT(TakeEvents(), Contains("session count=2, occurence: 2"));
}

TEST_F(CenterTest, StartsAreAttemptsAcrossLaunchesUntilTheLevelIsClearedAndThenRetries) {
    LaunchAnalytics();
    // The helper's own count wins over the caller's "attempt" of 9, while "extra" passes through.
    // Without a skin the name is NONE, and no "play skin" event is sent.
    HyperCasualGameEvents::StartGame("classic", 1, {}, {{"attempt", 9}, {"extra", 1}});
    clock->Advance(2);
    // A failed game has no score of its own and is reported with -1. The 40 is the completion.
    HyperCasualGameEvents::EndGameFailed("spike", 40);
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(
            StartsWith("start game=1, skin name: NONE, attempt: 1, retry: 0, extra: 1,"),
            StartsWith(
                "end game=1, score: -1, status: FAIL, death item: spike, completion: 40, time: 2,"),
            StartsWith("game score=1, score: -1,"), StartsWith("game attempt=1, occurence"),
            StartsWith("game time=2, occurence")));

    // The new launch shows that attempts are stored: the failure above was number 1, so this start
    // is number 2.
    LaunchAnalytics();
    HyperCasualGameEvents::StartGame("classic", 1, "hat");
    HyperCasualGameEvents::EndGameSuccess(7);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(StartsWith("play skin=1, name: hat"), HasSubstr("attempt: 2"),
                            HasSubstr("status: COMPLETE, death item: NONE, completion: 100"), _,
                            StartsWith("game attempt=2"), StartsWith("game reached=1"), _));

    // Level 1 is now cleared, so from here on starts count as retries, and the attempt number is
    // 0.
    HyperCasualGameEvents::StartGame("classic", 1);
    HyperCasualGameEvents::EndGameSuccess(7);
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("attempt: 0, retry: 1"), _, _,
                                          StartsWith("game retry=1"), _));
    // Retries are stored under mode and level joined together, as "classic1", while the last stage
    // cleared and the attempts are stored under the mode alone.
    EXPECT_THAT(Stored(HyperCasualGameEvents::CACHE_KEY),
                HasSubstr(R"({"numberOfRetries":{"classic1":1},"lastStageCleared":{"classic":1},)"
                          R"("numberOfAttempt":{"classic":0}})"));
}

}  // namespace
