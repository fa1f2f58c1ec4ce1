/*
 * Plays clips, state machines, blends and layers on a small figure whose Arm carries a Lamp, and
 * reads the results off that Lamp. SpawnWith builds the figure and sets the lamp and animator
 * pointers, so it or Animate must run before a test uses them. Time moves only through the Play
 * functions, which makes the expected values exact.
 */
#include "engine/animation/animator.h"

#include "base/reflection/register.h"
#include "engine/animation/sequence_player.h"
#include "engine/scene/instantiate.h"
#include "engine/time.h"
#include "support/runtime_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// The target that the clips write to. Only what the describe macro lists, glow, tint and Blink,
// can be reached by name; the two counters are left out, so clips cannot touch them. The 5 in glow
// is the rest value the tests expect back.
class Lamp final : public Component {
public:
    void Blink() { ++blinks; }
    void OnFieldsChanged() override { ++writes; }

    float glow = 5;
    Color tint;
    int blinks = 0;
    int writes = 0;

    BOOST_DESCRIBE_CLASS(Lamp, (Component), (glow, tint, Blink), (), ())
};

// Shows its layer at half weight while the state lasts and hides it afterwards. The hook keeps no
// state of its own and works only through the animator it is handed.
class HalfWeightHook final : public StateHook {
    void OnStateEnter(Animator& animator, const StateInfo&, int layer) const override {
        animator.SetLayerWeight(layer, 0.5F);
    }
    void OnStateExit(Animator& animator, const StateInfo&, int layer) const override {
        animator.SetLayerWeight(layer, 0);
    }

    BOOST_DESCRIBE_CLASS(HalfWeightHook, (StateHook), (), (), ())
};

class AnimatorTest : public RuntimeTest {
protected:
    AnimatorTest() {
        // Has to come before Launch, so that the data can name these types.
        options.modules.emplace_back(Reflection::Register<Lamp, HalfWeightHook>);
        // A power of two is exact in binary, so half a second is exactly 16 frames and no rounding
        // builds up.
        frameSeconds = 1.0 / 32;
        Launch();
    }

    /// Plays on a copy, so that what is bound must be the copy's own parts.
    SceneObject& SpawnWith(const std::string& component) {
        SceneObject& figure = Instantiate(
            Spawn("active: false\nchildren: {Arm: {position: [1, 2, 3], Lamp: {}}}\n" + component));
        figure.SetActive(true);
        lamp = figure.Find("Arm")->GetComponent<Lamp>();
        animator = figure.GetComponent<Animator>();
        return figure;
    }

    void Animate(const std::string& controller) {
        SpawnWith("Animator: {controller: {" + controller + "}}");
    }

    Lamp* lamp = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, AClipKeysEveryKindOfPropertyAndStoppingPutsThemBack) {
    auto& player = *SpawnWith(R"(SequencePlayer:
  clip:
    ease: linear
    tracks:
      Arm.position.y: {0: 0, 1: 10}
      Arm.rotation: {0: 0, 1: 240}
      Arm.Lamp.tint: {0: black, 1: white}
      Arm.Lamp.glow: {0: 0, 0.75 overshoot: 1}
      Arm.active: {0: true, 0.75: false}
      Hat?.scale: 2)")
                        .GetComponent<SequencePlayer>();
    player.Play();
    PlaySeconds(0.5);
    EXPECT_EQ(lamp->Position(), Vec3(1, 5, 3));
    // Half of 240 degrees is 120. Turning the shorter way round would pass through -60 instead.
    EXPECT_NEAR(Math::AngleOf(lamp->GetTransform().Right()), 120, 0.01);
    EXPECT_FLOAT_EQ(lamp->tint.g, 0.5F);
    // At 0.5 the track is two thirds of the way to its key at 0.75, where the overshoot already
    // exceeds the target.
    EXPECT_GT(lamp->glow, 1);
    // A track of true and false does not blend; it holds the first value until the key at 0.75.
    // The question mark after Hat lets the clip play although the figure has no such object.
    EXPECT_TRUE(lamp->Owner().IsActive());

    PlaySeconds(1);
    // The clip ended by itself and leaves its last values in place. Only Stop restores what was
    // there before.
    EXPECT_FALSE(player.IsPlaying() || lamp->Owner().IsActive());
    player.Stop();
    EXPECT_EQ(lamp->Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(lamp->Owner().IsActive());
}

TEST_F(AnimatorTest, EventsComeOnceARoundAtThePaceOfTheState) {
    Animate(R"(parameters: {pace: 2}, states: {A: {speedFrom: pace,
        clip: {loop: true, events: {0: Arm.Blink, 0.5: Arm.Blink, 1: [Arm.Blink]}}}})");
    PlaySeconds(0.9);
    // At pace 2 the clip has run 1.8 rounds: three events in the first, then those at 0 and 0.5 in
    // the second. The end of one round and the start of the next fall together, yet both events
    // count.
    EXPECT_EQ(lamp->blinks, 5);

    Time::SetScale(0);
    PlaySeconds(1);
    EXPECT_EQ(lamp->blinks, 5);
    animator->realTime = true;
    PlaySeconds(0.5);
    // Half a second of real time adds one round, from 1.8 to 2.8: the event at the end of the
    // second round and those at 0 and 0.5 of the third.
    EXPECT_EQ(lamp->blinks, 8);
}

TEST_F(AnimatorTest, TriggersWaitTheirTurnAndBooleansHold) {
    Animate(R"(any: {open: Open, close: Shut, aim: Aim}, states: {Shut: {},
        Open: {on: {lock: Locked}}, Locked: {}, Aim: {clip: {length: 1}, on: {not aim: Shut}}})");
    // Triggers are used in the order they were set, one a frame. Nothing answers lock at first, so
    // it waits while close leads to Shut and open to Open; there it finally leads to Locked.
    animator->SetTrigger("lock");
    animator->SetTrigger("close");
    animator->SetTrigger("open");
    for (const char* state : {"Shut", "Open", "Locked", "Locked"}) {
        PlayFrames();
        EXPECT_EQ(animator->CurrentState().name, state);
    }

    animator->SetBool("aim", true);
    PlaySeconds(0.5);
    // The boolean stays true for the whole half second, yet Aim is not entered anew each frame, or
    // its time would still be near zero.
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.5F);
    animator->SetBool("aim", false);
    animator->SetTrigger("open");
    animator->ResetTrigger("open");
    PlayFrames(2);
    EXPECT_EQ(animator->CurrentState().name, "Shut");
}

TEST_F(AnimatorTest, AnEndedStateFadesBackToRestAndThenWritesNothing) {
    Animate(R"(states: {Idle: {},
        Flash: {clip: {length: 0.5, tracks: {Arm.Lamp.glow: 9}}, then: Idle 1}})");
    animator->Play("Flash");
    PlaySeconds(1);
    // Flash ends at 0.5 and fades for one second, so at 1.0 the glow is half way between 9 and the
    // rest value 5.
    EXPECT_FLOAT_EQ(lamp->glow, 7);
    PlaySeconds(0.5);
    EXPECT_FLOAT_EQ(lamp->glow, 5);

    const int writes = lamp->writes;
    PlaySeconds(1);
    // Once the fade is over, the empty Idle state leaves the field alone, so other code may set
    // it.
    EXPECT_EQ(lamp->writes, writes);
}

TEST_F(AnimatorTest, BlendsAndLayersMixTheirClips) {
    Animate(R"(states: {Hold: {blend: pull,
            clips: {0: {tracks: {Arm.Lamp.glow: 0}}, 1: {tracks: {Arm.Lamp.glow: 8}}}}},
        layers: {Top: {weight: 0, states: {None: {},
            Lit: {clip: {tracks: {Arm.Lamp.glow: 20}}, hooks: [{type: HalfWeightHook}]}}}})");
    animator->SetFloat("pull", 0.25F);
    PlayFrames();
    // A quarter of the way from 0 to 8.
    EXPECT_FLOAT_EQ(lamp->glow, 2);

    animator->SetFloat("pull", 3);
    animator->Play("Lit");
    PlayFrames();
    // A blend value of 3 lies past the last clip and counts as 1, giving 8 in the base layer. The
    // hook sets the Top layer to 0.5, which adds half of the distance from 8 to 20.
    EXPECT_FLOAT_EQ(lamp->glow, 14);
    animator->Play("None", 1);
    // No frame plays in between: Play runs the exit hook at once.
    EXPECT_EQ(animator->LayerWeight(1), 0);
}

TEST_F(AnimatorTest, WhatAnInactiveAnimatorIsToldShowsAsItIsActivated) {
    Animate("states: {Idle: {}, Lit: {clip: {tracks: {Arm.Lamp.glow: 9}}}}");
    animator->Owner().SetActive(false);
    animator->Play("Lit");
    animator->Owner().SetActive(true);
    // The new state shows on activation itself, before a frame has played.
    EXPECT_EQ(lamp->glow, 9);

    animator->Owner().SetActive(false);
    animator->Owner().SetActive(true);
    // Switching off and on again starts over in the first state, and the field is back at its rest
    // value.
    EXPECT_EQ(lamp->glow, 5);
}

TEST_F(AnimatorTest, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"clip: {tracks: {Leg.scale: 1}}", "no such object"},
        {"clip: {tracks: {Arm.Lamp.heat: 1}}", "\"heat\""},
        {"clip: {tracks: {Arm.scale: {0 wobbly: 1}}}", "none of the easings"},
        {"clip: {tracks: {Arm.scale: {1: 1, 0: 2}}}", "out of order"},
        {"clip: {events: {0: Arm.Wave}}", "no such method"},
        {"on: {go: Nowhere}", "no state \"Nowhere\""},
    };
    for (const auto& [state, problem] : cases) {
        EXPECT_THAT([&] { Animate(fmt::format("states: {{A: {{\n {}}}}}", state)); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(HasSubstr("test:4"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace Engine
