/*
 * Counts living particles after a set time to check bursts, steady emission, clean-up, time scale
 * and random numbers. Add turns a line of fields into a spawned system, optionally below a parent.
 */
#include "engine/particles/particle_system.h"

#include "engine/time.h"
#include "support/runtime_test.h"

namespace Engine {
namespace {

class ParticleSystemTest : public RuntimeTest {
protected:
    ParticleSystemTest() { Launch(); }

    ParticleSystem& Add(const std::string& fields, SceneObject* parent = nullptr) {
        return *Spawn("ParticleSystem: {" + fields + "}", parent).GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ABurstSetAfterCreationEmitsEveryCountInItsRange) {
    std::set<std::size_t> counts;
    for (int trial = 0; trial < 60; ++trial) {
        // The burst starts at 50, so a system that emitted on creation would give counts far above
        // 6.
        ParticleSystem& coins = Add("bursts: [[0, 50, 50]]");
        coins.bursts[0] = {.minCount = 3, .maxCount = 6};
        PlayFrames(2);
        counts.insert(coins.ParticleCount());
    }
    // Both ends of the range belong to it. With even chances, 60 trials miss one of the four
    // counts less than once in a million runs.
    EXPECT_THAT(counts, testing::ElementsAre(3, 4, 5, 6));
}

TEST_F(ParticleSystemTest, EmissionIsTheSameAtAnyFrameRate) {
    for (const double seconds : {1.0 / 20, 1.0 / 144}) {
        frameSeconds = seconds;
        ParticleSystem& once = Add("duration: 0.5, rate: 41, lifetime: 9");
        ParticleSystem& loop =
            Add("duration: 0.33, looping: true, bursts: [[0, 2, 2]], lifetime: 9");
        PlaySeconds(1.1);
        // A rate of 41 over half a second makes 20.5, so 20 whole particles. The lifetime of 9
        // keeps them all alive until they are counted.
        EXPECT_EQ(once.ParticleCount(), 20);
        // Rounds start at 0, 0.33, 0.66 and 0.99, each with a burst of two.
        EXPECT_EQ(loop.ParticleCount(), 8);
    }
}

TEST_F(ParticleSystemTest, AnEffectRemovesItselfOnlyOnceItsChildrenHaveRunOut) {
    const Ref<ParticleSystem> root =
        Add("duration: 0.1, destroyWhenDone: true, playOnEnable: false");
    Add("duration: 0.1, bursts: [[0, 1, 1]], lifetime: 2, playOnEnable: false", &root->Owner());
    PlaySeconds(1);
    // Play on the root starts the child too. Its particle lives for 2 seconds, so the effect is
    // still there after 1.8 and gone after 2.2.
    root->Play();
    PlaySeconds(1.8);
    EXPECT_TRUE(root);
    PlaySeconds(0.4);
    EXPECT_FALSE(root);
}

TEST_F(ParticleSystemTest, StoppedTimeHoldsOnlyScaledParticles) {
    ParticleSystem& scaled = Add("bursts: [[0, 1, 1]]");
    ParticleSystem& unscaled = Add("bursts: [[0, 1, 1]], unscaledTime: true");
    PlayFrames();
    Time::SetScale(0);
    PlaySeconds(2);
    EXPECT_EQ(scaled.ParticleCount(), 1);
    EXPECT_EQ(unscaled.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesLeaveTheSharedChancesAlone) {
    // A copy of the shared generator: the two agree afterwards only if the particles drew nothing
    // from the shared one.
    RandomGenerator before = Random::Shared();
    Add("rate: 100, speed: [1, 2], shape: Cone");
    PlaySeconds(1);
    EXPECT_EQ(Random::Shared().NextBits(), before.NextBits());
}

}  // namespace
}  // namespace Engine
