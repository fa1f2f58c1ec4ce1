/*
 * Checks how levels are put together and what happens in them: the choice and dressing of chunks,
 * progress, crates, coins and the camera. Tests spawn small scenes from text written in place,
 * move time on with PlayFrames or PlaySeconds, then read components and saved numbers. Generator
 * tests call SpawnGenerator first, which sets the shared generator reference, and then Build,
 * which clears the last level before making the next. The other tests work on the stage that
 * ArenaTest supplies or on scenes of their own.
 */
#include "arena_test.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/camera/camera_cinematic.h"
#include "game/camera/screen_shaker.h"
#include "game/camera/smooth_follow.h"
#include "game/economy/coin_system.h"
#include "game/economy/dropable_system.h"
#include "game/map/destructible.h"
#include "game/map/map_generator.h"

namespace Trelvane {
namespace {

using Engine::ParticleSystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LevelTest : public ArenaTest {
protected:
    /// A chunk ten units long, written in place.
    static std::string Chunks(std::initializer_list<const char*> names) {
        // Doubled braces come out of fmt as single ones, which leaves the lone {} for the name.
        // The End marker at y 10 sets the length that the progress numbers below rely on.
        std::string list;
        for (const char* name : names) {
            list += fmt::format(R"({{name: {}, Chunk: {{eoc: End}},
                MeshRenderer: {{material: {{name: wall}}}},
                children: {{End: {{position: [0, 10, 0]}}}}}}, )",
                                name);
        }
        return "[" + list + "]";
    }

    // The order text becomes the default level's list of chunk types. Level 2 is overridden with D
    // twice, and the extra relax deck holding Late is keyed to level 12.
    void SpawnGenerator(const std::string& order) {
        // The type is used twice, so "relax" also yields a deck named "relaxs", the name the error
        // test looks for.
        const auto deck = [](const char* type, std::initializer_list<const char*> names) {
            return fmt::format("[{0}, [{{name: {0}s, chunks: {1}}}]]", type, Chunks(names));
        };
        generator =
            Spawn(fmt::format(R"(MapGenerator: {{startingPoint: ., inGameHud: .,
            decks: [{}, {}, {}, {}], additiveDecks: [[12, [{}]]], overrideLevels: [[2, {}]],
            defaultLevel: {{chunkTypes: [{}]}},
            environmentItems: [{{referenceName: wall, goldLevelMaterial: {{name: gold}},
                regularLevelMaterials: [{{name: r0}}, {{name: r1}}, ~, ~, ~]}}]}}
InGameHud: {{coins: ., mapProgression: ., pendingCoins: .}}
CoinSystem: {{}}
Slider: {{}}
Text: {{}})",
                              deck("start", {"In"}), deck("end", {"Out"}),
                              deck("relax", {"A", "B", "C", "D"}), deck("boss", {"Ogre", "Witch"}),
                              deck("relax", {"Late"}), Chunks({"D", "D"}), order))
                .GetComponent<Map::MapGenerator>();
    }

    // Clearing first means that chunk counts taken afterwards cover the last level alone. Names
    // follow the order of the chunk bounds, so a test can compare whole sequences.
    std::vector<std::string> Build(int level, GameMode mode = GameMode::REGULAR) {
        generator->Clear();
        generator->Generate(mode, level);
        std::vector<std::string> names;
        for (const auto& bound : generator->CurrentChunkBounds()) {
            names.push_back(bound.chunkName);
        }
        return names;
    }

    float Progress() const { return generator->Owner().GetComponent<Engine::Slider>()->Value(); }

    // Set by SpawnGenerator; Build and Progress go through it, so neither may be called earlier.
    Ref<Map::MapGenerator> generator;
};

TEST_F(LevelTest, ALevelDrawsEachChunkOnceAndKeepsItsDrawsForARetry) {
    SpawnGenerator("relax, relax, relax, relax");
    const std::vector<std::string> first = Build(7);
    EXPECT_THAT(first, testing::UnorderedElementsAre("In", "A", "B", "C", "D", "Out"));
    EXPECT_EQ(Build(7), first);
    // Both levels draw the same four chunks, which can be laid out in 24 orders, so this holds
    // only while the two draws differ.
    EXPECT_NE(Build(8), first);
    EXPECT_THAT(Build(2), ElementsAre("In", "D", "D", "Out"));
    // Level 10 gets the second entry of the boss deck. The deck has two, which is why level 15
    // fails in the next test.
    EXPECT_THAT(Build(10), ElementsAre("In", "Witch", "Out"));
    EXPECT_EQ(CountOf<Map::Chunk>(), 3U);
}

TEST_F(LevelTest, DecksThatRunShortAreNamed) {
    // Five relax chunks are asked for and the base deck holds four, so a level fails until Late
    // joins at level 12.
    SpawnGenerator("relax, relax, relax, relax, relax");
    EXPECT_THAT([&] { Build(11); },
                ThrowsMessage<DataError>(HasSubstr("RELAX chunks than its decks [relaxs]")));
    // A failed build must not leave half a level standing.
    EXPECT_EQ(CountOf<Map::Chunk>(), 0U);
    EXPECT_THAT(Build(12), testing::Contains("Late"));
    EXPECT_THAT([&] { Build(15); }, ThrowsMessage<DataError>(HasSubstr("BOSS")));
    EXPECT_THAT([&] { Spawn("MapGenerator: {decks: [[end, [{name: exits, chunks: [~]}]]]}"); },
                ThrowsMessage<DataError>(HasSubstr("\"exits\" has an empty entry")));
}

TEST_F(LevelTest, ChunksAreDressedForTheirLevel) {
    using enum GameMode;
    SpawnGenerator("relax");
    // The first row fixes the tuple type for the bare braces after it. The list of regular
    // materials has five entries: level 7 expects the second and level 27 is back at the first,
    // which fits steps of five levels that wrap after 25. Gold at level 1 still expects r0, and a
    // boss level keeps the chunk's own wall material.
    for (const auto& [level, mode, material] : {std::tuple(1, GOLD, "r0"),
                                                {6, GOLD, "gold"},
                                                {7, REGULAR, "r1"},
                                                {27, REGULAR, "r0"},
                                                {5, BOSS, "wall"}}) {
        Build(level, mode);
        EXPECT_EQ(Find<Engine::MeshRenderer>().SharedMaterials()[0]->Name(), material);
    }
}

TEST_F(LevelTest, ProgressNeverFallsAndIsFullAgainstABoss) {
    SpawnGenerator("relax");
    Build(2);
    // Level 2 is In, D, D, Out, forty units long, so y 30 gives 30 / 40 = 0.75. Going back to y 5
    // must leave that value alone, although the current chunk does fall back to In.
    for (const float y : {30.0F, 5.0F}) {
        player->PlaceAt({0, y, 0});
        PlayFrames();
        EXPECT_FLOAT_EQ(Progress(), 0.75F);
    }
    EXPECT_EQ(generator->CurrentPlayerChunkBound().value().chunkName, "In");
    Build(5);
    PlayFrames();
    EXPECT_EQ(Progress(), 1);
}

TEST_F(LevelTest, ADashBreaksAWholeGroupAndABulletOneCrate) {
    Spawn(R"({DestructibleGroup: {}, children: {A: {from: test/crate, position: [0, 3, 0]},
        B: {from: test/crate, position: [5, 3, 0]}}})");
    Spawn("{from: test/crate, position: [9, 9, 0]}");
    // The dash runs up x 0 and meets crate A; B, five units aside, breaks because it shares the
    // group. The lone crate is left for the bullet, which makes three destroyed and three bursts.
    Dash({0, 5});
    EXPECT_EQ(CountOf<Destructible::Crate>(), 1U);
    Spawn("{from: test/bullet, position: [9, 9, 0]}");
    PlayFrames(2);
    EXPECT_EQ(SavedNumber{"CRATE_DESTROYED_LIFETIME"}.Get(), 3);
    EXPECT_EQ(CountOf<ParticleSystem>(), 3U);
    Destructible::Destructible::CleanAll();
    EXPECT_EQ(CountOf<ParticleSystem>(), 0U);
}

TEST_F(LevelTest, DroppedCoinsArePendingUntilCashedIn) {
    auto& coins = Find<Money::CoinSystem>();
    Find<Dropable::DropableSystem>().EnemyKilled(
        SpawnEnemy({0, 5}, "Enemy: {currentEnemyType: boss}"));
    EXPECT_EQ(Find<ParticleSystem>().bursts[0].maxCount, 20);
    Find<Dropable::DropableSystem>().EnemyKilled(SpawnEnemy({0, 9}));
    PlaySeconds(2);
    EXPECT_EQ(CountOf<ParticleSystem>(), 0U);
    EXPECT_EQ(coins.Owner().GetComponent<Engine::Text>()->text, "+130");
    // Pending coins can't be spent. Multiplied by ten, the 130 become 1300, and cashing in before
    // spending 300 leaves the 1000 read after Launch.
    EXPECT_FALSE(coins.CanSpend(1));

    coins.MultiplyPending(10);
    coins.CashInPending();
    coins.Spend(300);
    EXPECT_EQ(coins.PendingMoneyCount(), 0);
    Launch();
    EXPECT_EQ(SavedNumber{"CURRENT_COIN_COUNT"}.Get(), 1000);
}

TEST_F(LevelTest, TheCameraLeansAQuarterOfTheWayToTheAimAndSettlesAfterAShake) {
    Aim({0, 8});
    PlayFrames(3);
    // A quarter of the eight units aimed.
    EXPECT_THAT(Find<Camera::SmoothFollow>().Position(), IsNear(0, 2));

    auto& shaker = Find<Camera::ScreenShaker>();
    shaker.Shake(0.5F, 0);
    EXPECT_NEAR(glm::length(shaker.GetTransform().LocalPosition()), 0.5, 0.01);
    PlaySeconds(0.3);
    EXPECT_EQ(shaker.GetTransform().LocalPosition(), Vec3(0));
}

TEST_F(LevelTest, ALongAimLeadsTheCameraUpTheLevelNoFurtherThanItsLimit) {
    Engine::SceneObject& scene = Spawn(R"({children: {
        Rig: {SmoothFollow: {followed: Marker, BARYYY: Marker, followedTransforms: [Runner],
              furthestAhead: 1}},
        Marker: {}, Runner: {}, Ahead: {position: [0, 8, 0]}, Behind: {position: [0, -8, 0]}}})");
    auto& follow = *Ref(scene.Find("Rig")->GetComponent<Camera::SmoothFollow>());
    // A quarter of eight is two units. Upwards furthestAhead cuts that to one, while downwards the
    // full two remain.
    for (const auto& [target, lean] : {std::pair("Ahead", 1.0F), std::pair("Behind", -2.0F)}) {
        // Without this the second pass would still hold the first target.
        follow.Clear();
        follow.AddTargets({Ref(scene.Find(target)->GetTransform())});
        PlayFrames(3);
        EXPECT_THAT(follow.Position(), IsNear(0, lean)) << target;
    }
}

TEST_F(LevelTest, ADashBackDownTheLevelKeepsTheRigWithinItsReachThenLetsItEaseIn) {
    Engine::SceneObject& scene = Spawn(R"({children: {
        Rig: {SmoothFollow: {followed: Marker, BARYYY: Marker, followedTransforms: [Runner],
              fightingSmoothTime: 0.2, furthestBelow: 1.5}},
        Marker: {}, Runner: {position: [0, 30, 0]}}})");
    const Engine::Transform& rig = scene.Find("Rig")->GetTransform();
    Engine::Transform& runner = scene.Find("Runner")->GetTransform();
    // Positive while the rig is above the runner, that is, while it trails a dash down the level.
    const auto lead = [&] { return rig.Position().y - runner.Position().y; };
    PlaySeconds(2);
    while (runner.Position().y > 0) {
        runner.SetPosition(runner.Position() - Vec3(0, 0.6F, 0));
        PlayFrames();
        // The runner drops 0.6 a frame from y 30, faster than the easing can follow, so the rig is
        // held at furthestBelow; the small extra allows for float rounding.
        ASSERT_LE(lead(), 1.5F + 1e-4F);
    }
    PlayFrames();
    // One frame after the runner stops the rig must still be near its limit, which shows that it
    // eases in and doesn't snap.
    EXPECT_GT(lead(), 1.4F);
    PlaySeconds(1);
    EXPECT_NEAR(lead(), 0, 0.005);

    // A jump of fifty units in one frame must also end exactly at the limit.
    runner.SetPosition({0, -50, 0});
    PlayFrames();
    EXPECT_NEAR(lead(), 1.5, 1e-4);
}

TEST_F(LevelTest, ABossPoseDriftsAfterTheWinUntilTheCameraIsReset) {
    const Engine::Transform& camera = stage->Find("Camera")->GetTransform();
    Spawn("BossCamera: {initialPosition: [0, -9, -30]}");
    EXPECT_THAT(camera.LocalPosition(), IsNear(0, -9));
    Find<Camera::CameraCinematic>().PlayWin();
    PlaySeconds(2);
    EXPECT_THAT(camera.LocalPosition(), IsNear(0, 0));

    // The same PlayWin ends at y 0 from the boss pose but heads for a different place once the
    // pose has been reset.
    Find<Camera::CameraCinematic>().ResetCameraPosition();
    Find<Camera::CameraCinematic>().PlayWin();
    PlaySeconds(1);
    EXPECT_THAT(camera.LocalPosition(), IsNear(0, -5));
}

}  // namespace
}  // namespace Trelvane
