#include "app/screens_test.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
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

/// The enemies whose figures the top bar and the pills above the arena hide as a level waits for
/// its first press, by name and level.
std::vector<std::string> HiddenUnderTheTopBar(Playtest::Playthrough& game, int level) {
    constexpr float kHeadHeight = 1.5F;  ///< world units above the floor
    // What a first full line reaches, and a gunner's range at its end.
    constexpr float kNear = 20;  ///< world units
    const Engine::Camera& camera = *Ref(Engine::Camera::Main());
    std::vector<Rect> bars;
    for (const std::string_view path :
         {"Hud/Progress", "Purse/Count", "Ready/Column/Waiting/HeldKeys",
          "Hud/Progress/PendingCoins"}) {
        const Engine::SceneObject& widget = *Ref(game.Flow().Owner().Find(path));
        if (widget.IsActiveInHierarchy() && Engine::Canvas::FrameOf(widget).IsVisible()) {
            bars.push_back(Engine::Canvas::FrameOf(widget).Bounds());
        }
    }
    std::vector<std::string> hidden;
    for (const Ref<Enemy>& enemy : Enemy::AllEnemy()) {
        const Vec2 feet(camera.WorldToScreenPoint(enemy->Position()));
        const Engine::SceneObject* model = enemy->Owner().Find("Figure");
        const float height = kHeadHeight * (model ? model->GetTransform().WorldScale().x : 1);
        const Vec2 head(camera.WorldToScreenPoint(enemy->Position() - Vec3(0, 0, height)));
        const Rect figure{glm::min(feet, head) - Vec2(20, 0), glm::max(feet, head) + Vec2(20, 0)};
        const bool isNear = glm::distance(enemy->Position(), game.Player().Position()) < kNear;
        if (isNear &&
            std::ranges::any_of(bars, [&](const Rect& bar) { return bar.Overlaps(figure); })) {
            const Engine::SceneObject& chunk = *Ref(enemy->Owner().Parent());
            hidden.push_back(fmt::format("level {}: {} of {}, {:.1f} into it", level,
                                         enemy->Owner().Name(), chunk.Name(),
                                         enemy->Position().y - chunk.GetTransform().Position().y));
        }
    }
    return hidden;
}

TEST_F(LevelsTest, NoEnemyHidesUnderTheTopBarAsALevelWaitsForItsFirstPress) {
    std::vector<std::string> hidden;
    for (int level = 1; level <= 60; ++level) {
        Launch(level);
        Tap("Play");
        if (level == 1) {
            Tap("CloseTutorial");
        }
        AwaitRun();
        game->PlaySeconds(1);
        std::ranges::copy(HiddenUnderTheTopBar(*game, level), std::back_inserter(hidden));
    }
    EXPECT_THAT(hidden, testing::IsEmpty());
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
