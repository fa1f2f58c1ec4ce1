/*
 * Checks three small devices of the game on the arena's runtime: the corners and random points of
 * a zone, an animation layer that switches itself off, and the picking of boosts. The boosts need
 * no scene object.
 */
#include "arena_test.h"
#include "engine/animation/animator.h"
#include "game/map/area_zone.h"
#include "game/map/boost_system.h"

namespace Trelvane {
namespace {

using Boost::BoostName;
using Boost::BoostSystem;
using DevicesTest = ArenaTest;

TEST_F(DevicesTest, AZoneHasTheSameCornersWhicheverWayItIsDrawn) {
    const auto& zone = *Spawn(R"({position: [4, 3, 0], AreaZone: {endPoint: Corner},
        children: {Corner: {position: [-6, -5, 0]}}})")
                            .GetComponent<AreaZone>();
    // The end point is local: (4, 3) plus (-6, -5) is (-2, -2). It lies below and left of the
    // start, so the corners must be sorted rather than taken in the order drawn.
    EXPECT_THAT(zone.BottomLeft(), IsNear(-2, -2));
    EXPECT_THAT(zone.TopRight(), IsNear(4, 3));
    EXPECT_THAT(zone.TopLeft(), IsNear(-2, 3));
    EXPECT_THAT(zone.BottomRight(), IsNear(4, -2));

    const auto& line = *Spawn(R"({position: [1, 0, 0], AreaZone: {endPoint: Corner},
        children: {Corner: {position: [0, 5, 0]}}})")
                            .GetComponent<AreaZone>();
    // The zone has no width, so x must be exactly 1, while y may take either end of 0 to 5.
    for (int draw = 0; draw < 20; ++draw) {
        const Vec3 point = line.GetRandomPosition();
        EXPECT_EQ(point.x, 1);
        EXPECT_THAT(point.y, testing::AllOf(testing::Ge(0), testing::Le(5)));
    }
}

TEST_F(DevicesTest, ALoopingDeflectIsTakenOutOfTheWayAfterOnePlay) {
    auto& animator = *Spawn(R"(Animator: {controller: {states: {Idle: {}},
        layers: {Deflect: {weight: 0, states: {None: {}, Deflect: {hooks: [{type: DeflectBehaviour}],
            clip: {loop: true, length: 0.5, tracks: {.position.x: {0: 0, 0.5: 1}}}}},
        any: {deflect: Deflect}}}}})")
                          .GetComponent<Engine::Animator>();
    animator.SetTrigger(Engine::ParameterId("deflect"));
    // Layer 1 is Deflect. At 0.2 seconds its clip of 0.5 is still in the first play; at 0.7 it has
    // looped, and the weight must be back at 0.
    PlaySeconds(0.2);
    EXPECT_EQ(animator.LayerWeight(1), 1);
    PlaySeconds(0.5);
    EXPECT_EQ(animator.LayerWeight(1), 0);
}

TEST_F(DevicesTest, ARandomBoostIsOneNotYetPicked) {
    BoostSystem boosts;
    EXPECT_TRUE(boosts.NoneActive());
    boosts.PickBoost(BoostName::GAIN_1);
    boosts.PickRandomBoost();
    EXPECT_TRUE(boosts.IsActive(BoostName::GAIN_2));
    // With both gains already active, another random pick must leave them as they are.
    boosts.PickRandomBoost();
    EXPECT_TRUE(boosts.IsActive(BoostName::GAIN_1));
    EXPECT_TRUE(boosts.IsActive(BoostName::GAIN_2));
    boosts.CleanBoost();
    EXPECT_TRUE(boosts.NoneActive());
}

}  // namespace
}  // namespace Trelvane
