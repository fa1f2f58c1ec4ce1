/*
 * Puts enemies and their weapons into the arena and checks whom they see, when they fire and what
 * their shots, flames, mines and cones do to the player. Tests mostly spawn an enemy with extra
 * fields, start it shooting, play a measured time and count shots or deaths. Enemy time runs at a
 * tenth of played time unless a test sets the scale to 1, so the waits depend on it. Tests that
 * loop destroy their enemies and disposable items between rounds, since counts cover the whole
 * scene.
 */
#include "arena_test.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/camera/smooth_follow.h"
#include "game/enemies/boss_level.h"
#include "game/enemies/close_range_attack.h"
#include "game/enemies/melee_attack.h"
#include "game/enemies/shield.h"
#include "game/weapons/bullet.h"
#include "game/weapons/disposable_items.h"
#include "game/weapons/landmine.h"
#include "game/weapons/storm.h"

namespace Trelvane {
namespace {

using namespace Weapons::Bullets;

class EnemyTest : public ArenaTest {
protected:
    /// At (0, 6), facing the player, and shooting once an enemy-scaled second.
    Enemy& SpawnShooter(const std::string& weapon) {
        // `weapon` is one or more map entries without a trailing comma, and the "." makes the
        // enemy use the weapon on its own object.
        Enemy& enemy = SpawnEnemy({0, 6}, weapon + R"(, Enemy: {weapon: .},
            ShootingRoutine: {shootingRate: 1, timeBeforeShooting: 0.1, needToSeePlayer: true})");
        enemy.StartShooting();
        return enemy;
    }

    static constexpr const char* kGun = "Weapon: {bulletTemplate: test/bullet}";
    // The cone is turned by 180 degrees, so the guard watches the side below it.
    static constexpr const char* kGuard = R"(Enemy: {mainMeleeAttack: Cone}, children: {Cone:
        {rotation: 180, MeleeAttack: {meleeAttackRangeLength: 2, rangeAngle: 45}}})";
};

TEST_F(EnemyTest, AGunnerKillsAStillPlayerItSeesPastOtherEnemiesAndShotsButNotWalls) {
    SpawnEnemy({0, 3});
    Spawn("{from: test/storm, position: [0, 4.5, 0], Storm: {speed: 0}}");
    // From the player at y 0 up to the gunner at 6 stand the wall at 2, an enemy at 3 and a storm
    // at 4.5. One second is enough for a first shot, so no bullet means that the wall hides the
    // player.
    SpawnWall({0, 2}, {4, 0.5F});
    SpawnShooter(kGun);
    PlaySeconds(1);
    EXPECT_EQ(CountOf<Bullet>(), 0U);

    // Now the player is above the wall, with just the enemy and the storm between. A bullet covers
    // the 3.3 units at 3 a second in about 1.1 seconds.
    player->PlaceAt({0, 2.7F, 0});
    PlaySeconds(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(CountOf<Storm>(), 1U);
}

TEST_F(EnemyTest, OnlyWhatATemplateLeavesOnTheDefaultLayerHidesThePlayerFromAGunner) {
    for (const auto& [between, hides] : {
             std::pair("from: enemies/base", false),
             {"from: projectiles/storm, Storm: {speed: 0}", false},
             {"from: test/enemy, overrides: {Graphic: {layer: Default}, Zone: {layer: Default}}",
              true},
         }) {
        SCOPED_TRACE(between);
        Engine::SceneObject& blocker = Spawn(fmt::format("{{position: [0, 3, 0], {}}}", between));
        const Enemy& gunner = SpawnShooter(kGun);
        // Stops at the first bullet, before it can reach the player, who is needed alive in the
        // next round.
        EXPECT_EQ(PlayUntil([] { return CountOf<Bullet>() > 0; }, 2), !hides);

        Engine::Destroy(blocker);
        Engine::Destroy(gunner.Owner());
        DisposableItems::DestroyAll();
        PlayFrames();
    }
}

TEST_F(EnemyTest, ShotsFollowTheEnemyTimeScaleAndStartingTwiceAddsNone) {
    player->immortal = true;
    Enemy& gunner = SpawnShooter(kGun);
    PlaySeconds(1);
    // A bullet of speed 30 flies 3 units a second at the scale of 0.1, so 0.85 seconds of flight
    // take it 2.55 down from y 6.
    EXPECT_NEAR(Find<Bullet>().Position().y, 6 - 30 * 0.1 * 0.85, 0.2);
    gunner.StartShooting();
    // One enemy second lasts 10 played seconds. After 9 there is still one bullet, now thrown back
    // by the immortal player; a second routine would have added another. The next shot comes by
    // 10.5.
    PlaySeconds(8);
    ASSERT_EQ(CountOf<Bullet>(), 1U);
    EXPECT_TRUE(Find<Bullet>().IsDeflected());
    EXPECT_LE(Math::Angle(Find<Bullet>().GetTrajectory(), Math::kUp), 30);
    PlaySeconds(1.5);
    EXPECT_EQ(CountOf<Bullet>(), 2U);

    gunner.Kill(Math::kUp);
    PlayFrames();
    EXPECT_TRUE(DisposableItems::AllDisposables().empty());
}

TEST_F(EnemyTest, NoBulletOfABurstPassesAThinWallAtTwentyFramesASecond) {
    // At this rate a bullet moves 30 times 0.05, or 1.5 units, in a frame, while the wall is 0.05
    // thick. A check of the bullet's end position alone would jump over it.
    frameSeconds = 0.05;
    Enemy::SetTimeScale(1);
    player->PlaceAt({0, 3.2F, 0});
    SpawnWall({0, 4.2F}, {4, 0.05F});
    // The routine isn't told that it needs to see the player, so it fires at the wall. A rate of 9
    // keeps a second burst out of the time played.
    SpawnEnemy({0, 6}, R"(Enemy: {weapon: .}, ShootingRoutine: {shootingRate: 9},
        Autogun: {bulletTemplate: test/bullet, bulletCount: 4})")
        .StartShooting();
    ASSERT_TRUE(PlayUntil([] { return CountOf<Bullet>() > 0; }, 1));
    PlaySeconds(1);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(CountOf<Bullet>(), 0U);
}

TEST_F(EnemyTest, AStormIsOneRingThatOrbitsAndKills) {
    Enemy::SetTimeScale(1);
    SpawnShooter("BulletStorm: {stormTemplate: test/storm, stormCount: 3, pivotDistance: 2}");
    PlaySeconds(3);
    EXPECT_EQ(CountOf<Storm>(), 3U);
    // The point (0, 4) is 2 from the shooter, which is on the ring. A third of a turn at 90
    // degrees a second takes 1.33 seconds, within the 1.5 allowed.
    player->PlaceAt({0, 4, 0});
    EXPECT_TRUE(PlayUntil([&] { return player->Dead(); }, 1.5));
    EXPECT_EQ(CountOf<Storm>(), 3U);
}

TEST_F(EnemyTest, FlamesTakeAMomentToReachThePlayerAndBurnOneWhoStays) {
    SpawnEnemy({0, 4}, R"(Enemy: {weapon: .}, FlamethrowerShootingRoutine: {},
        FlameThrower: {flames: Jet}, children: {Jet: {rotation: 180, layer: IgnoreLineOfSight,
            ParticleSystem: {looping: true, playOnEnable: false},
            FlameHazard: {flames: ., reach: 5, speed: 4}}})")
        .StartShooting();
    // The player is 4 units away and the flames have speed 4, so they need about a second to
    // arrive.
    PlaySeconds(0.8);
    EXPECT_EQ(deaths, 0);
    // Being immortal while the flames arrive and then mortal again shows that they burn whoever
    // stands in them, not just at the first touch.
    player->immortal = true;
    PlaySeconds(1);
    player->immortal = false;
    PlaySeconds(0.5);
    EXPECT_EQ(deaths, 1);
}

TEST_F(EnemyTest, AThrownMineArmsThenKillsOnlyAPlayerWhoStays) {
    for (const bool stays : {false, true}) {
        Enemy& thrower = SpawnShooter(R"(
            LandmineThrower: {landmineTemplate: test/mine, trailTemplate: test/puff, airTime: 0.2},
            Animator: {controller: {any: {shoot: Throw},
                states: {Idle: {}, Throw: {clip: {events: {0.1: .ArmExtend}}}}}})");
        ASSERT_TRUE(PlayUntil([] { return CountOf<Landmine>() > 0; }, 1));
        thrower.StopShooting();
        // The mine needs 0.5 seconds to arm and 1 more to go off. At 1.4 it is still there, and at
        // 1.6 it must be gone. A step of 2 is outside its range of 1.
        PlaySeconds(1.4);
        EXPECT_EQ(deaths, 0);
        player->PlaceAt(player->Position() + Vec3(stays ? 0 : 2, 0, 0));
        PlaySeconds(0.2);
        EXPECT_EQ(CountOf<Landmine>(), 0U);
        EXPECT_EQ(player->Dead(), stays);
    }
}

TEST_F(EnemyTest, AGuardFallsFromBehindButStrikesDownADashIntoItsCone) {
    const Enemy& passed = SpawnEnemy({0, -4}, kGuard);
    SpawnWall({0, -6}, {9, 1});
    // Dash() would wait for the end of the dash, but here the moment of the kill matters, so the
    // aim is released by hand.
    Aim({0, -5});
    pointer.Release();
    ASSERT_TRUE(PlayUntil([&] { return passed.CurrentHp() == 0; }, 1));
    PlaySeconds(1);
    // The push of 3 would carry the guard from -4 to -7, but the wall's upper edge at -5.5 stops
    // it.
    EXPECT_NEAR(passed.Position().y, -5.5, 0.001);
    EXPECT_EQ(CountOf<MeleeAttack>(), 0U);
    EXPECT_EQ(deaths, 0);

    player->PlaceAt({0, 0, 0});
    const Enemy& faced = SpawnEnemy(
        {0, 4},
        std::string(kGuard) +
            ", Animator: {controller: {states: {Idle: {}, Blow: {}}, any: {shoot: Blow 0}}}");
    const auto& swing = *Ref(faced.Owner().GetComponent<Engine::Animator>());
    Dash({0, 5});
    EXPECT_EQ(deaths, 1);
    // This guard faces the player, so the cone strikes first and the dash does no harm.
    EXPECT_EQ(faced.CurrentHp(), 1);
    EXPECT_EQ(swing.CurrentState().name, "Blow");
}

TEST_F(EnemyTest, AConeSweepsOutAndBack) {
    const auto& cone = *Spawn("MeleeAttack: {rotate: true, rotationDelta: 60, rotationSpeed: 1}")
                            .GetComponent<MeleeAttack>();
    PlaySeconds(1);
    // The cone starts at 90 degrees and swings 60 further to 150 in one second, then takes the
    // same time back.
    EXPECT_NEAR(cone.CurrentAngle(), 150, 2.1);
    PlaySeconds(1);
    EXPECT_NEAR(cone.CurrentAngle(), 90, 2.1);
}

TEST_F(EnemyTest, EveryShieldShowsItsConeWhereverItFacesInTheColourOfItsImmunity) {
    for (const char* bearer :
         {"enemies/shield_bearer", "enemies/shield_gunner", "enemies/bosses/marsh_king"}) {
        SCOPED_TRACE(bearer);
        Engine::SceneObject& enemy =
            Spawn(fmt::format("{{from: {}, position: [0, 30, 0], rotation: 60}}", bearer));
        Shield& shield = *Ref(enemy.GetComponentInChildren<Shield>());
        PlayFrames();
        const auto& cone = *Ref(shield.Owner().GetComponentInChildren<Engine::Image>());
        EXPECT_EQ(cone.fillAmount, 0.25F);
        // A radial image fills counter-clockwise from its right side. For the quarter to lie
        // around the facing, its right must point RANGE_ANGLE before the shield's own angle.
        EXPECT_LT(Math::Angle(cone.GetTransform().Right(),
                              Math::DirectionAt(shield.CurrentAngle() - Shield::RANGE_ANGLE)),
                  0.01);

        std::vector<std::string> colours;
        for (const bool immune : {false, true, false}) {
            shield.SetImmunity(immune);
            PlayFrames();
            colours.push_back(cone.color.ToHex());
        }
        EXPECT_NE(colours[1], colours[0]);
        EXPECT_EQ(colours[2], colours[0]);
        Engine::Destroy(enemy);
        PlayFrames();
    }
}

TEST_F(EnemyTest, ACloseRangeAttackIsDisarmedByAnApproachOutsideItsZone) {
    auto& zone = *Spawn(R"({position: [1, 0.1, 0], CloseRangeAttack: {hasCloseRangeAttack: true,
        targetAngle: 180, rangeAngle: 30, closeAttackRangeLength: 2}})")
                      .GetComponent<CloseRangeAttack>();
    // From the zone at (1, 0.1), x 0 is to the left and in range, at about -174 degrees, which is
    // within 30 of 180 once wrapped. At 9 the player is out of range and the zone stays armed; at
    // 2 the player is near but on the wrong side, which disarms it for the last try.
    for (const auto& [x, strikes] :
         {std::pair(0, true), {9, false}, {0, true}, {2, false}, {0, false}}) {
        player->PlaceAt({x, 0, 0});
        EXPECT_EQ(zone.TryAttack(player->GetTransform()), strikes);
    }
}

TEST_F(EnemyTest, ABossGrowsHarderWithEachDefeatWhichWinsTheLevel) {
    Enemy& boss = SpawnEnemy({0, 6}, R"(Enemy: {weapon: ., bossLevel: .}, BossFight: {},
        ShootingRoutine: {}, FireballWand: {bulletTemplate: test/bullet},
        BossLevel: {bossKey: OGRE, changeBulletSpeed: true, bulletSpeedRange: [10, 30]},
        AutogunBossFight: {trigger: Zone, cameraAnchor: Zone})");
    auto& level = Find<BadGuys::BossLevel>();
    level.SetCurrentLevel(4);
    player->PlaceAt({5, 7, 0});
    boss.StartShooting();
    ASSERT_TRUE(PlayUntil([] { return CountOf<Bullet>() > 0; }, 1));
    PlaySeconds(1);
    // Level 4 lies halfway in the range of 10 to 30, so the speed is 20, or 2 units a second at
    // the enemy scale.
    EXPECT_NEAR(glm::distance(Find<Bullet>().Position(), boss.Position()), 2, 0.05);
    // The camera rests on the boss's Zone and not on the player at (5, 7).
    EXPECT_THAT(Find<Camera::SmoothFollow>().Position(), IsNear(0, 6));

    boss.Hit(Math::kUp);
    boss.Hit(Math::kUp);
    PlayFrames(3);
    EXPECT_EQ(level.CurrentLevel(), 5);
    EXPECT_EQ(wins, 1);
    level.SetCurrentLevel(20);
    // Levels beyond the end of the range are held at its upper value.
    EXPECT_EQ(level.GetBulletSpeed(), 30);
}

TEST_F(EnemyTest, ABossFiresAndSpinsItsStormsFasterOnlyWhereItsFlagsSaySo) {
    Enemy::SetTimeScale(1);
    player->immortal = true;
    for (const bool changes : {false, true}) {
        SCOPED_TRACE(changes);
        const std::string level = fmt::format(
            "BossLevel: {{bossKey: TWINS, changeFireRate: {0}, fireRateRange: [2, 0], "
            "changeBulletSpeed: {0}, bulletSpeedRange: [360, 0]}}",
            changes);
        Enemy& gunner = SpawnEnemy({0, 6}, level + R"(, Enemy: {weapon: ., bossLevel: .},
            Weapon: {bulletTemplate: test/bullet},
            ShootingRoutine: {shootingRate: 5, timeBeforeShooting: 0.1})");
        Enemy& caller = SpawnEnemy({-6, 6}, level + R"(, Enemy: {weapon: ., bossLevel: .},
            BulletStorm: {stormTemplate: test/storm, stormCount: 1, pivotDistance: 2},
            ShootingRoutine: {})");
        // Both bosses carry the same key, so setting the level of one sets it for the other.
        Find<BadGuys::BossLevel>().SetCurrentLevel(4);
        gunner.StartShooting();
        caller.StartShooting();
        ASSERT_TRUE(PlayUntil([] { return CountOf<Storm>() > 0; }, 0.2));
        const Vec3 start = Find<Storm>().Position() - caller.Position();
        PlaySeconds(0.5);
        // Halfway from 360 to 0 is 180 degrees a second, which gives 90 in half a second. Without
        // the flag the storm keeps its own 90 a second and turns 45.
        EXPECT_NEAR(Math::Angle(start, Find<Storm>().Position() - caller.Position()),
                    changes ? 90 : 45, 2);
        PlaySeconds(2);
        // The fire rate falls to 1, halfway from 2 to 0, so shots come near 0.1, 1.1 and 2.1
        // seconds. The unchanged rate of 5 leaves time for one.
        EXPECT_EQ(CountOf<Bullet>(), changes ? 3U : 1U);

        Engine::Destroy(gunner.Owner());
        Engine::Destroy(caller.Owner());
        DisposableItems::DestroyAll();
        PlayFrames();
    }
}

}  // namespace
}  // namespace Trelvane
