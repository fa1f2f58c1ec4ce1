#include "app/screens_test.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "game/enemies/enemy.h"
#include "game/flow/homescreen.h"
#include "game/player/player.h"
#include "playtest/bot.h"

namespace {

using Trelvane::BadGuys::Enemy;

class LevelsTest : public ScreensTest {
protected:
    /// A gunner that has just woken takes a few seconds more than one that was awake.
    static constexpr double kPatience = 8;  ///< seconds

    /// Stands a few steps in front of the level's first gunner, wakes the enemies with a tap that
    /// is too short to dash, and waits. Gives the seconds from the tap to the death, or none.
    std::optional<double> StandBeforeTheFirstGunner() {
        constexpr float kSteps = 4;  ///< world units, well inside its range
        std::optional<Vec3> gunner;
        for (const Ref<Enemy>& enemy : Enemy::AllEnemy()) {
            if (enemy->Owner().Name() == "Gunner" && (!gunner || enemy->Position().y < gunner->y)) {
                gunner = enemy->Position();
            }
        }
        game->Player().PlaceAt(gunner.value() - Vec3(0, kSteps, 0));
        game->pointer.Tap(Vec2(Engine::Screen::Size()) * Vec2(0.5F, 0.4F));
        const double tap = game->Seconds();
        while (!game->Player().Dead() && game->Seconds() < tap + kPatience) {
            game->PlayFrame();
        }
        EXPECT_EQ(game->Player().DashCount(), 0);
        return game->Player().Dead() ? std::optional(game->Seconds() - tap) : std::nullopt;
    }
};

TEST_F(LevelsTest, AStillPlayerInAGunnersSightDiesInALaterRunAsInTheFirst) {
    StartRunAt(2);
    EXPECT_TRUE(StandBeforeTheFirstGunner().has_value());
    std::vector<double> later;
    for (int run = 2; run <= 3; ++run) {
        Tap("Retry");
        AwaitRun();
        later.push_back(StandBeforeTheFirstGunner().value_or(kPatience));
    }
    EXPECT_LT(later[0], kPatience);
    EXPECT_NEAR(later[1], later[0], 0.1);
}

TEST(StraightAheadTest, APlayerWhoOnlyDashesStraightAheadWinsTheFirstLevelButNotTheTenth) {
    Playtest::Playthrough game({});
    game.ReachHome();
    Playtest::Bot bot(game, 1, Playtest::Bot::Style::StraightAhead);
    int won = 0;
    while (won < 10 && bot.PlayLevel().isWon) {
        ++won;
    }
    EXPECT_GE(won, 1);
    EXPECT_LT(won, 10);
}

}  // namespace
