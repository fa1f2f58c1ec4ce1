/*
 * Plays levels by calling the game's analytics directly and compares the events that come out as
 * text. The game's types are registered before the launch, since the launch reads the module list.
 * TakeEvents() also empties the list, so a test can drop events that it doesn't care about.
 */
#include "support/analytics_test.h"

#include "analytics/experiments/ab_testing.h"
#include "game/flow/trelvane_analytics.h"
#include "game/player/controls.h"
#include "game/register_types.h"

namespace {

using namespace testing;
using Trelvane::TrelvaneAnalytics;

class GameAnalyticsTest : public AnalyticsTest {
protected:
    GameAnalyticsTest() {
        options.modules.emplace_back(Trelvane::RegisterTypes);
        LaunchAnalytics();
    }
};

TEST_F(GameAnalyticsTest, AnEndTellsHowItsOwnLevelWasPlayed) {
    auto& analytics = Spawn("name: Analytics").AddComponent<TrelvaneAnalytics>();
    analytics.StartGame(3, "skin_0");
    analytics.PlayerDash(1);
    analytics.PlayerDash(2);
    analytics.WinGame(0.999F, 4, {0.5F, 1});
    // The dashes of 1 and 2 kills average 1.5 and the aim times 0.75. A ratio of 0.999 is cut to
    // 99, not rounded up to 100.
    EXPECT_THAT(TakeEvents(),
                Contains("end game=1, score: 0, status: COMPLETE, death item: success, completion: "
                         "1, time: 0, kill ratio: 99, average dash kill: 1.5, average aim time: "
                         "0.75, player dash count: 4, occurence: 1, menu: Game, mode: classic, "
                         "level: 3"));

    analytics.StartGame(4, "skin_0");
    TakeEvents();
    // The averages fall to 0: nothing carries over from level 3, and an empty list of aim times
    // doesn't divide by zero.
    analytics.LoseGame(TrelvaneAnalytics::DeathType::MELEE, 0, {}, std::nullopt);
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(StartsWith("death by melee=1, value: 1"),
                    HasSubstr("status: FAIL, death item: MELEE, completion: 1, time: 0, death "
                              "chunk: [NONE], average dash kill: 0, average aim time: 0,"),
                    _, _, _));
}

TEST_F(GameAnalyticsTest, TheControlsFollowThePlayersGroup) {
    using Pelkor::Services::ExternalServices::Analytics::ABTesting;
    Spawn("from: templates/experiments");
    ABTesting::Instance()->SetMyGroup("Controls", "Push");
    EXPECT_TRUE(Trelvane::UsesPushControls());
    // Changing the group a second time shows that the answer isn't kept from the first call.
    ABTesting::Instance()->SetMyGroup("Controls", "Pull");
    EXPECT_FALSE(Trelvane::UsesPushControls());
}

}  // namespace
