#include <set>

#include "app/screens_test.h"
#include "engine/scene/scenes.h"
#include "game/enemies/boss_level.h"
#include "game/enemies/enemy.h"
#include "playtest/bot.h"
#include "playtest/peek.h"
#include "playtest/route_map.h"

namespace {

using Trelvane::BadGuys::BossLevel;
using Trelvane::BadGuys::Enemy;
using BossesTest = ScreensTest;

TEST_F(BossesTest, EachBossLevelHoldsItsOwnNamedBossAloneWithTheFinishOutOfReach) {
    std::vector<std::string> names;
    std::set<std::string> keys;
    for (const int level : {5, 10, 15, 20, 25, 30}) {
        SCOPED_TRACE(level);
        StartRunAt(level);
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
    EXPECT_EQ(keys.size(), 5U);
}

}  // namespace
