/*
 * Casts rays at a fixed column of three colliders and moves a small probe object through them,
 * checking which contacts come out and in what order. The fixture launches a runtime and spawns
 * the column along x = 0. Contacts reach a listener component, which appends the other collider's
 * object name to a log owned by the fixture. Contacts are delivered while frames play, so tests
 * move the object first, then play frames, then read the log.
 */
#include "engine/physics/physics.h"

#include "support/runtime_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Feeler final : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override {
        touched.push_back(other.Owner().Name());
        // Destroying the owner inside the callback lets a test check that the other side still
        // hears of the same contact.
        if (isFragile) {
            Destroy(Owner());
        }
    }

    std::vector<std::string>& touched;
    bool isFragile;

    Feeler(std::vector<std::string>& log, bool fragile) : touched(log), isFragile(fragile) {}
};

class PhysicsTest : public RuntimeTest {
protected:
    PhysicsTest() {
        Launch();
        // Seen from below, the surfaces on x = 0 lie at y = 2 for Near (centre 3, radius doubled
        // to 1 by the scale), about 5.93 for Slanted and 8.95 for Far.
        level = &Spawn(R"(children:
  Far: {position: [0, 9, 0], BoxCollider: {size: [4, 0.1]}}
  Near: {position: [0, 3, 0], scale: 2, layer: IgnoreLineOfSight, CircleCollider: {}}
  Slanted: {position: [0, 6, 0], rotation: 45, BoxCollider: {size: [4, 0.1]}})");
    }

    static std::vector<std::string> NamesOf(const std::vector<RayHit>& hits) {
        std::vector<std::string> names;
        names.reserve(hits.size());
        for (const RayHit& hit : hits) {
            names.push_back(hit.collider->Owner().Name());
        }
        return names;
    }

    /// Its collider is on a child, as a compound object's would be.
    SceneObject& SpawnMover(bool isFragile = false) {
        // Tip stays inactive until the listener is on its parent, so the collider comes alive with
        // somebody there to hear it.
        SceneObject& mover =
            Spawn("children: {Tip: {active: false, CircleCollider: {radius: 0.1}}}");
        mover.AddComponent<Feeler>(touched, isFragile);
        mover.Find("Tip")->SetActive(true);
        return mover;
    }

    // The direction is five long on purpose of scale: the first hit is still expected at distance
    // 2, so distances count world units and not multiples of the direction.
    static constexpr Ray kUpwards{{0, 0}, {0, 5}, 20};
    SceneObject* level;
    std::vector<std::string> touched;
};

TEST_F(PhysicsTest, CastsGiveTheNearestHitsWithinCapacityAndMask) {
    const std::vector<RayHit> hits = Physics::CastAll(kUpwards);
    ASSERT_THAT(NamesOf(hits), ElementsAre("Near", "Slanted", "Far"));
    EXPECT_NEAR(hits[0].distance, 2, 1e-4);
    EXPECT_NEAR(Math::AngleOf(hits[1].normal), -45, 1e-3);

    EXPECT_THAT(NamesOf(Physics::CastAll(kUpwards, 2)), ElementsAre("Near", "Slanted"));
    const LayerMask solid = LayerMask::Except(LayerNamed("IgnoreLineOfSight"));
    EXPECT_EQ(Physics::Cast(kUpwards, solid)->collider->Owner().Name(), "Slanted");
    // This ray starts inside Near, which spans y from 2 to 4, and ends at 6.5. Near is not hit
    // from within, and Far is out of reach.
    EXPECT_THAT(NamesOf(Physics::CastAll({{0, 2.5F}, {0, 1}, 4})), ElementsAre("Slanted"));
    EXPECT_FALSE(Physics::Cast({{0, 0}, {0, 0}, 20}));
}

TEST_F(PhysicsTest, CastsSeeMovesAndDestructionAtOnce) {
    ASSERT_EQ(Physics::CastAll(kUpwards).size(), 3U);
    // Near now covers x from 0.2 to 2.2 and is missed, while Slanted still reaches about 1.4 to
    // the left of 1.2. Far would still be hit, so its absence is due to the pending destruction,
    // with no frame played.
    level->GetTransform().SetPosition({1.2F, 0, 0});
    Destroy(*level->Find("Far"));
    EXPECT_THAT(NamesOf(Physics::CastAll(kUpwards)), ElementsAre("Slanted"));
}

TEST_F(PhysicsTest, AContactIsReportedOnceUntilTheTwoHaveParted) {
    SceneObject& mover = SpawnMover();
    // The step to 3.2 still overlaps Near and adds nothing. Parting at 0 is what makes the return
    // to 3 count as a second contact.
    for (const float y : {3.0F, 3.2F, 0.0F, 3.0F}) {
        mover.GetTransform().SetPosition({0, y, 0});
        PlayFrames(2);
    }
    EXPECT_THAT(touched, ElementsAre("Near", "Near"));
}

TEST_F(PhysicsTest, ASweepTouchesAllOnItsWayInOrderAndATeleportNothing) {
    SceneObject& mover = SpawnMover();
    Physics::Sweep(mover, {0, 20, 0});
    PlayFrames(2);
    EXPECT_THAT(std::exchange(touched, {}), ElementsAre("Near", "Slanted", "Far"));

    Physics::Sweep(mover, {0, 30, 0});
    // Setting the position after a sweep in the same frame drops the sweep. The next jump, from 10
    // to 0, passes all three colliders without touching one.
    mover.GetTransform().SetPosition({0, 10, 0});
    PlayFrames();
    mover.GetTransform().SetPosition({0, 0, 0});
    PlayFrames();
    EXPECT_THAT(touched, IsEmpty());
}

TEST_F(PhysicsTest, WhatEndsOnItsFirstContactIsStillFeltAndGoesNoFurther) {
    SceneObject& mover = SpawnMover(true);
    SceneObject& crate = Spawn("position: [0, 1, 0]");
    crate.AddComponent<Feeler>(touched, false);
    crate.AddComponent<BoxCollider>();
    Physics::Sweep(mover, {0, 20, 0});
    PlayFrames();
    // The mover logs the unnamed crate as "Spawned", then the crate logs "Tip". Near, further up,
    // is never reached.
    EXPECT_THAT(touched, ElementsAre("Spawned", "Tip"));
}

}  // namespace
}  // namespace Engine
