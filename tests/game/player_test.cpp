/*
 * Checks the player from finger to outcome: aiming, the chain of points a dash will follow, hits
 * and combos, winning, dying and reviving. Chain tests use Cast, which builds an aim chain without
 * moving the player, and compare the kinds of its points and where it ends. Dash tests feed the
 * pointer and let time run, then read the position, captions and the win and death counts kept by
 * the fixture. Init starts a fresh run, so tests that go on after a win or a death call it first.
 */
#include "arena_test.h"
#include "base/maths/random.h"
#include "engine/input/pointer.h"
#include "engine/particles/particle_system.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "game/map/arena.h"
#include "game/player/dash_aimer.h"
#include "game/player/player_animator.h"

namespace Trelvane {
namespace {

using testing::ElementsAre;
using enum Player::Destination;

class PlayerTest : public ArenaTest {
protected:
    // The vector carries both direction and reach, as its length is passed on as the aim's length.
    // The first kind returned belongs to the starting point, which is why the expected lists open
    // with NONE.
    std::vector<Player::Destination> Cast(Vec2 way) {
        player->CreateAimChain(player->Position(), Vec3(way, 0), glm::length(way));
        std::vector<Player::Destination> kinds;
        for (const Player::DashPoint& point : player->CurrentAimChain()) {
            kinds.push_back(point.dashDestination);
        }
        return kinds;
    }

    // Needs a chain, so Cast or an aim must come before it.
    Vec3 ChainEnd() const { return player->CurrentAimChain().back().destinationPoint; }
    std::string Caption() const {
        return stage->Find("Caption")->GetComponent<Engine::Text>()->text;
    }
};

TEST_F(PlayerTest, PullingBackAimsForwardAndOnlyALongEnoughPullDashes) {
    int firstPresses = 0;
    player->firstPress.Subscribe([&] { ++firstPresses; });
    // Just under the shortest pull that dashes: 1.9 shows an aimer but its release does nothing,
    // while 2 below does move the player.
    Aim({0, 1.9F});
    EXPECT_THAT(Find<DashAimer>().Endpoint().Position(), IsNear(0, 1.9));
    pointer.Release();
    EXPECT_EQ(CountOf<DashAimer>(), 0U);
    EXPECT_EQ(player->DashCount(), 0);

    Dash({0, 2});
    // A pull of 25 is cut to the longest dash, ten units, so the player ends at x 10.
    Dash({25, 0});
    EXPECT_THAT(player->Position(), IsNear(10, 2));
    EXPECT_EQ(player->DashCount(), 2);
    EXPECT_EQ(firstPresses, 1);
}

TEST_F(PlayerTest, AFlickThatNoFrameSawHeldDashesItsOwnWay) {
    using Phase = Platform::PointerEvent::Phase;
    Dash({5, 0});
    Engine::Pointer::Feed({Phase::Down, kFinger});
    // Down and up arrive with no frame between them. The finger moves 40 down, which sends the
    // player 4 up, and the earlier dash to the right must not lend its direction.
    Engine::Pointer::Feed({Phase::Up, kFinger - Vec2(0, 40)});
    PlaySeconds(1);
    EXPECT_THAT(player->Position(), IsNear(5, 4));
}

TEST_F(PlayerTest, AFingerThatCameDownWhileInputWasOffAimsFromItsOwnPress) {
    // Leaves an older press elsewhere on the screen; an aim measured from it would not end at (0,
    // 5).
    pointer.Tap(Vec2(10, 10));
    player->EnableInput(false);
    Aim({0, 5});
    EXPECT_EQ(CountOf<DashAimer>(), 0U);
    player->EnableInput(true);
    PlayFrames(2);
    EXPECT_THAT(ChainEnd(), IsNear(0, 5));
}

TEST_F(PlayerTest, WallsBounceTheChainForAFullLengthUntilItsCastsRunOut) {
    SpawnWall({0, 3}, {20, 2});
    EXPECT_THAT(Cast({0, 2.5F}), ElementsAre(NONE, WALL, NONE));
    // The wall's lower face is at y 2 and the bounce happens 0.01 before it, at 1.99. From there
    // the chain runs a full ten units, to -8.01, however little of the 2.5 was left.
    EXPECT_THAT(ChainEnd(), IsNear(0, -8.01));
    SpawnWall({0, -3}, {20, 2});
    // Between faces at y 2 and -2 no leg can run its full length, so the chain stops after four
    // bounces without a closing NONE.
    EXPECT_THAT(Cast({0, 2.5F}), ElementsAre(NONE, WALL, WALL, WALL, WALL));
}

TEST_F(PlayerTest, AnEnemyWithinReachIsCutWhenTheAimHeadsAtItsBody) {
    SpawnEnemy({0.2F, 0.8F});
    EXPECT_THAT(Cast({0, -5}), ElementsAre(NONE, NONE));
    // This line passes about 0.75 from the enemy's centre and misses its body, whereas straight up
    // passes 0.2 from it and cuts. Being within reach is not enough.
    EXPECT_THAT(Cast({5, 1}), ElementsAre(NONE, NONE));
    EXPECT_THAT(Cast({0, 5}), ElementsAre(NONE, ENEMY_ZONE, ENEMY, NONE));
    // The player already stands within reach, so the zone point falls on the starting position.
    EXPECT_THAT(player->CurrentAimChain()[1].destinationPoint, IsNear(0, 0));
    // Two enemies so close that the first one's centre lies within the second's reach.
    SpawnEnemy({0.3F, 1.6F});
    EXPECT_THAT(Cast({0, 5}), ElementsAre(NONE, ENEMY_ZONE, ENEMY, ENEMY_ZONE, ENEMY, NONE));
}

TEST_F(PlayerTest, ShieldBouncesTheChainUntilAnEnemyIsPassed) {
    // Turned by 180 degrees, the shield faces down towards the player. Once the enemy at y 3 has
    // been cut, the same shield no longer turns the chain.
    SpawnEnemy({0, 6}, R"(Enemy: {shield: Guard},
        children: {Guard: {rotation: 180, Shield: {meleeAttackRangeLength: 2}}})");
    EXPECT_THAT(Cast({0, 9}), ElementsAre(NONE, ENEMY_ZONE, NONE));
    SpawnEnemy({0, 3});
    EXPECT_THAT(Cast({0, 9}), ElementsAre(NONE, ENEMY_ZONE, ENEMY, ENEMY_ZONE, ENEMY, NONE));
    EXPECT_THAT(ChainEnd(), IsNear(0, 13.01));
}

TEST_F(PlayerTest, AWallShieldsAnEnemyAndABumperRedirects) {
    // The enemy's reach begins below the wall, yet the wall must win. The chain then drops to the
    // bumper at y -2 and leaves for its target, ending 0.05 beyond x 5.
    SpawnEnemy({0, 4});
    SpawnWall({0, 3.5F}, {4, 0.2F});
    Spawn(R"({tag: Bumper, position: [0, -2, 0], CircleCollider: {}, Bumper: {targetPoint: Target},
        children: {Target: {position: [5, 0, 0]}}})");
    EXPECT_THAT(Cast({0, 9}), ElementsAre(NONE, WALL, BUMPER, NONE));
    EXPECT_THAT(ChainEnd(), IsNear(5.05, -2));
}

TEST_F(PlayerTest, AChainThatMeetsABumperPastAWallsCornerGoesRoundTheCorner) {
    // The cast slips past the wall's end to the bumper's rim; a line to its centre would not.
    SpawnWall({-1.1F, 3}, {1.8F, 0.4F});
    Spawn(R"({tag: Bumper, position: [-0.8, 6, 0], CircleCollider: {radius: 0.8},
        Bumper: {targetPoint: Target}, children: {Target: {position: [5, 0, 0]}}})");
    // The wall ends at x -0.2. At its height the cast is at about x -0.08 and clears it, but a
    // line to the bumper's centre would be near x -0.4, inside it. The extra NONE is the turning
    // point past the corner.
    EXPECT_THAT(Cast({-0.25F, 10}), ElementsAre(NONE, NONE, BUMPER, NONE));
    const auto& chain = player->CurrentAimChain();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        EXPECT_FALSE(
            Arena::FirstWallBetween(chain[i - 1].destinationPoint, chain[i].destinationPoint))
            << "segment " << i;
    }
    EXPECT_THAT(ChainEnd(), IsNear(4.25, 6));
}

TEST_F(PlayerTest, NoDashLeavesTheArenaHoweverDeepInACornerItBounces) {
    frameSeconds = 0.05;
    for (const float side : {-4.0F, 4.0F}) {
        SpawnWall({side, 0}, {2, 10});
        SpawnWall({0, side}, {10, 2});
    }
    RandomGenerator random(1);
    for (int dash = 0; dash < 150; ++dash) {
        // A draw of 0 or 1 gives -3 or 3, so the aim is at one of the four inner corners, with a
        // jitter of at most 0.005 to vary how the two walls are met. The fixed seed repeats the
        // same dashes on each run.
        const Vec2 corner(random.Range(0, 2) * 6 - 3, random.Range(0, 2) * 6 - 3);
        const Vec2 way = corner + random.InsideUnitCircle() * 0.005F - Vec2(player->Position());
        Dash(Math::Normalized(way) * 10.0F);
        ASSERT_LT(std::max(std::abs(player->Position().x), std::abs(player->Position().y)), 3);
    }
}

TEST_F(PlayerTest, HitsOfDashesInQuickSuccessionMakeOneCombo) {
    std::vector<int> combos;
    player->playerDashed.Subscribe([&](int hits) { combos.push_back(hits); });
    SpawnEnemy({0, 3});
    const Enemy& tough = SpawnEnemy({0, 6}, "Enemy: {maxHp: 2}");
    // Cuts the first enemy and takes one of the two hit points of the other. The dash back takes
    // the second, making three hits in one combo, reported only after a pause. The reference to
    // the tough enemy must not be used after that.
    Dash({0, 5});
    EXPECT_EQ(tough.CurrentHp(), 1);
    Dash({0, -10});
    EXPECT_TRUE(combos.empty());
    PlaySeconds(1.1);
    EXPECT_THAT(combos, ElementsAre(3));
    EXPECT_EQ(Caption(), "impressive x3 !");
    EXPECT_EQ(Enemy::TotalEnemyCount(), 0);
    EXPECT_EQ(Enemy::EnemyDestroyedLifetimeCount(), 2);
}

TEST_F(PlayerTest, ABulletInTheWayKillsUnlessTheDashHitsAnEnemy) {
    SpawnEnemy({0, 6});
    Spawn("{from: test/bullet, position: [0, 3, 0]}");
    Dash({0, 8});
    EXPECT_EQ(Caption(), "deflect !");
    EXPECT_EQ(deaths, 0);

    // Cutting the enemy at y 6 carries the player on to about y 13, as the end of the shield chain
    // above shows, so this bullet lies halfway along the next dash, which has no enemy to hit.
    Spawn("{from: test/bullet, position: [4, 13, 0]}");
    Dash({8, 0});
    EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerTest, TheFirstOutcomeStandsAndTheNextRunStartsAfresh) {
    frameSeconds = 0.05;
    Spawn("{tag: FinishLine, position: [0, 4.5, 0], BoxCollider: {size: [9, 0.05]}}");
    SpawnWall({0, 9}, {9, 1});
    Aim({0, 10});
    pointer.Release();
    // Stops time in mid-dash, after the bounce off the wall has taken the player back over the
    // finish line. Two crossings must still count as one win.
    ASSERT_TRUE(PlayUntil([&] { return wins > 0 && player->Position().y < 4; }, 2));
    EXPECT_FALSE(player->HitByRangeAttack(Math::kUp));
    EXPECT_EQ(wins, 1);
    // After a win the model parts from the player; Init below has to bring them together again.
    EXPECT_NE(Find<PlayerAnimator>().Position(), player->Position());

    player->Init();
    player->PlaceAt({0, 6, 0});
    PlaySeconds(1);
    EXPECT_THAT(Find<PlayerAnimator>().Position(), IsNear(0, 6));
    player->HitByMeleeAttack(Math::kUp);
    // The run is already lost, so this win must not count.
    player->Win(true);
    EXPECT_EQ(std::pair(wins, deaths), std::pair(1, 1));
}

TEST_F(PlayerTest, TheVictorComesRoundToFaceUpTheLevelAndTheNextRunFacesItsHeadingAgain) {
    const Engine::Transform& model = stage->Find("Model")->GetTransform();
    player->LookTowards({1, 0, 0});
    player->Win(true);
    PlaySeconds(1);
    EXPECT_THAT(model.Up(), IsNear(0, 1));

    player->Init();
    player->LookTowards({1, 0, 0});
    EXPECT_THAT(model.Up(), IsNear(1, 0));
}

TEST_F(PlayerTest, DeathKnocksBackToTheWallInSlowMotionAndARevivalGivesGrace) {
    SpawnWall({5, 0}, {2, 9});
    EXPECT_TRUE(player->HitByRangeAttack({3, 0, 0}));
    PlaySeconds(1);
    // The wall's near face is at x 4, and the body comes to rest 0.1 before it.
    EXPECT_THAT(player->Position(), IsNear(3.9, 0));
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0.03F);
    PlaySeconds(3);
    EXPECT_EQ(Engine::Time::Scale(), 1);

    // Grace comes from Revived, not from Init: the flash test below calls Init alone and is hit at
    // once. The two checks place its end between 2.9 and 3.1 seconds.
    player->Revived();
    player->Init();
    EXPECT_THAT(player->Position(), IsNear(0, 0));
    PlaySeconds(2.9);
    EXPECT_FALSE(player->HitByRangeAttack(Math::kUp));
    PlaySeconds(0.2);
    EXPECT_TRUE(player->HitByRangeAttack(Math::kUp));
}

TEST_F(PlayerTest, AKillingBlowFlashesOnTheSideItCameFromFacingTheWayItWent) {
    for (const Vec2 blow : {Vec2(0, -3), Vec2(2, 2)}) {
        player->Init();
        player->PlaceAt({0, 0, 0});
        ASSERT_TRUE(player->HitByRangeAttack(Vec3(blow, 0)));
        const auto strikes = Engine::FindComponents<Engine::ParticleSystem>();
        ASSERT_EQ(strikes.size(), 1U);
        const Vec2 way = Math::Normalized(blow);
        // For a blow of (0, -3) the way is (0, -1), so the flash sits at (0, 0.35), the side the
        // blow came from.
        const Vec2 side = -way * 0.35F;
        EXPECT_THAT(strikes[0]->Position(), IsNear(side.x, side.y));
        EXPECT_THAT(strikes[0]->GetTransform().Up(), IsNear(way.x, way.y));
        // Lets the flash and the slow motion run out, or the next pass would count two particle
        // systems.
        PlaySeconds(5);
    }
}

TEST_F(PlayerTest, OnlyAnAnimatedModelReplacesTheSkin) {
    // The reference turns false once its object is destroyed, which is how the test sees whether
    // the old model was replaced.
    const Ref<Engine::SceneObject> old = stage->Find("Model");
    Find<PlayerAnimator>().SetSkin(Spawn("{}"));
    EXPECT_TRUE(old);
    Engine::SceneObject& model = Spawn("Animator: {}");
    Find<PlayerAnimator>().SetSkin(model);
    EXPECT_FALSE(old);
    EXPECT_EQ(model.Parent(), stage->Find("Holder"));
}

}  // namespace
}  // namespace Trelvane
