/*
 * Plays the boss levels and checks who stands in them and where things land on the screen. Each
 * pass starts a run at one level, reads the live scene through component lookups and peeks at
 * private fields, then compares. World points go through the main camera and widgets through their
 * corners, so both end up as pixel heights that can be compared directly.
 */
#include <set>

#include "app/screens_test.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "engine/ui/layout_rect.h"
#include "game/enemies/boss_level.h"
#include "game/enemies/enemy.h"
#include "game/enemies/hit_point_display.h"
#include "game/flow/in_game_hud.h"
#include "game/player/player.h"
#include "playtest/bot.h"
#include "playtest/peek.h"
#include "playtest/route_map.h"

namespace {

using Trelvane::BadGuys::BossLevel;
using Trelvane::BadGuys::Enemy;
using BossesTest = ScreensTest;

/// Pixels up the screen.
float HeightOf(Vec3 point) {
    return Engine::Camera::Main()->WorldToScreenPoint(point).y;
}

float LowerEdgeOf(const Engine::SceneObject& widget) {
    const auto corners = widget.GetComponent<Engine::LayoutRect>()->ScreenCorners();
    return std::ranges::min(corners, {}, &Vec2::y).y;
}

TEST_F(BossesTest, EachBossLevelHoldsItsOwnNamedBossAloneWithTheFinishOutOfReach) {
    std::vector<std::string> names;
    std::set<std::string> keys;
    for (const int level : {5, 10, 15, 20, 25, 30}) {
        SCOPED_TRACE(level);
        StartRunAt(level);
        // The assertion on the size has to come before front(), which is undefined on an empty
        // vector.
        const std::vector<Ref<Enemy>> enemies = Enemy::AllEnemy();
        ASSERT_EQ(enemies.size(), 1U);
        EXPECT_EQ(enemies.front()->CurrentEnemyType(), Enemy::EnemyType::BOSS);
        BossLevel& boss = *Ref(enemies.front()->Owner().GetComponent<BossLevel>());
        names.push_back(boss.BossName());
        keys.insert(Playtest::Peek<std::string>(boss, "bossKey"));
        EXPECT_NO_THROW(Playtest::Bot(*game, 1).Survey());
    }
    EXPECT_THAT(names, testing::ElementsAre("Old Bittern", "Cinderwick", "The Gyre", "Sapper Toad",
                                            "Marsh King", "Old Bittern"));
    // Six inserts leave five distinct keys, since level 30 brings back the boss of level 5.
    EXPECT_EQ(keys.size(), 5U);
}

TEST_F(BossesTest, EachBossShowsItsPipsBelowTheBarAndItsVictorBelowTheKeys) {
    for (const int level : {5, 10, 15, 20, 25}) {
        SCOPED_TRACE(level);
        StartRunAt(level);
        // The bar is at its largest once the run has begun.
        game->pointer.Press(Vec2(Engine::Screen::Size()) * Vec2(0.5F, 0.4F));
        game->PlaySeconds(1);
        auto& pips = *Ref(Engine::FindComponent<Trelvane::BadGuys::HitPointDisplay>());
        const float pipSize = Playtest::Peek<float>(pips, "pipSize");
        // Half a pip along the camera's up vector leads from the centre to the upper edge as seen
        // on screen.
        const Vec3 pipsTop =
            pips.Position() + Engine::Camera::Main()->GetView().Up() * pipSize / 2.0F;
        const auto& hud = *Ref(Engine::FindComponent<Trelvane::InGameHud>());
        EXPECT_LT(HeightOf(pipsTop), LowerEdgeOf(*hud.Owner().Find("Progress")));

        game->pointer.Release();
        Win();
        game->PlaySeconds(3);
        const Vec3 quill = game->Player().Owner().Find("Hat")->GetTransform().Position();
        EXPECT_LT(HeightOf(quill), LowerEdgeOf(Widget("EarnedKeys")));
    }
}

}  // namespace
