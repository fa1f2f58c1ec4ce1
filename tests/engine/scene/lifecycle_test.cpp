/*
 * Pins down the order in which components are created, enabled, started, disabled and destroyed,
 * and what survives a scene load, a loss of focus or a restart. Probe components write their calls
 * to a journal, which tests compare after playing frames. Creating and enabling happen on spawning
 * or activation, whereas starting and deferred destruction wait for a frame. Taking the journal
 * empties it, so each comparison covers one stretch of the test.
 */
#include "engine/probe.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "platform/key_value_store.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

using LifecycleTest = ProbeTest;

TEST_F(LifecycleTest, AllAreCreatedBeforeAnyIsEnabledAndAnInactiveOneWaits) {
    SceneObject& root = Spawn("{name: A, Probe: {}, children: {B: {Probe: {}, active: false}}}");
    PlayFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("A created", "B created", "A enabled", "A started"));

    root.Find("B")->SetActive(true);
    PlayFrames();
    // Switching off and on again repeats the enabling but not the start, and the parent is told
    // before its child.
    root.SetActive(false);
    root.SetActive(true);
    PlayFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("B enabled", "B started", "A disabled", "B disabled",
                                           "A enabled", "B enabled"));
}

TEST_F(LifecycleTest, AHandleHoldsUntilTheEndOfTheFrameAndThenThrows) {
    const Ref<Probe> probe = SpawnProbe("A");
    Destroy(probe->Owner());
    // The handle still holds, but searches already pass over an object that is due to be
    // destroyed.
    EXPECT_TRUE(probe);
    EXPECT_EQ(FindComponent<Probe>(), nullptr);

    PlayFrames();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->count++, DeadReferenceError);
}

TEST_F(LifecycleTest, ADelayedDestructionCountsGameTime) {
    const Ref<Probe> probe = SpawnProbe("A");
    Time::SetScale(0.5F);
    Destroy(probe->Owner(), 1);
    // At half speed the one second of game time takes two real ones, so the object is alive after
    // 1.9 and gone after 2.1.
    PlaySeconds(1.9);
    EXPECT_TRUE(probe);
    PlaySeconds(0.2);
    EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, AnUpdateMayDestroyItsOwnObjectOrThrowAndTheFrameGoesOn) {
    Probe& first = SpawnProbe("A");
    first.eachUpdate = [&] {
        DestroyNow(first.Owner());
        // Reads the owner's name after the destruction, so both the object and this function must
        // stay in memory until the update returns.
        first.Note("still runs");
    };
    SpawnProbe("B").eachUpdate = [] { throw std::runtime_error("no luck"); };
    int updates = 0;
    SpawnProbe("C").eachUpdate = [&] { ++updates; };

    PlayFrames();
    EXPECT_EQ(updates, 1);
    // The error names the component and its object, and C, spawned later, still had its update.
    EXPECT_THAT(TakeErrors(), ElementsAre("Probe on \"B\": no luck"));
}

TEST_F(LifecycleTest, TransformsFollowTheirParentsAndKeepTheirPlaceWhenMoved) {
    SceneObject& root = Spawn(
        "{position: [1, 0, 0], rotation: 90, scale: 2, "
        "children: {Tip: {position: [1, 0, 0]}}}");
    SceneObject& tip = *root.Find("Tip");
    // The child's offset (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and added to
    // the root's (1, 0).
    EXPECT_LT(glm::distance(tip.GetTransform().Position(), Vec3(1, 2, 0)), 1e-5F);

    root.GetTransform().SetPosition({5, 0, 0});
    // Leaving the parent keeps the world position and rotation, so the local values have to be
    // worked out anew.
    tip.SetParent(nullptr);
    EXPECT_LT(glm::distance(tip.GetTransform().Position(), Vec3(5, 2, 0)), 1e-5F);
    EXPECT_LT(glm::distance(tip.GetTransform().Up(), Vec3(-1, 0, 0)), 1e-5F);
    // An object as its own parent would make the hierarchy endless, so it is refused.
    EXPECT_THROW(root.SetParent(&root), std::logic_error);
}

TEST_F(LifecycleTest, LoadingASceneSparesOnlyWhatIsKept) {
    files = {{"project.yaml", "{type: Project, scenes: [one, two]}"},
             {"scenes/one.yaml", "{type: Scene, children: {Kept: {Probe: }, Lost: {Probe: }}}"},
             {"scenes/two.yaml", "{type: Scene, children: {New: {Probe: }}}"}};
    // The fixture has already launched once; the new files need a fresh runtime, and Start then
    // brings up the first scene.
    Launch();
    runtime->Start();
    Scenes::KeepAcrossLoads(FindComponent<Probe>()->Owner());
    PlayFrames();
    TakeJournal();

    Scenes::Load(Scenes::Active().buildIndex + 1);
    PlayFrames();
    // Kept is absent because it received no calls at all. New is not yet started after this one
    // frame.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Lost disabled", "Lost destroyed", "New created", "New enabled"));
    EXPECT_EQ(Scenes::Active().name, "two");
    // The kept object now belongs to a scene outside the project's list, which has the index -1.
    EXPECT_EQ(FindComponents<Probe>().back()->Owner().GetScene()->buildIndex, -1);
}

TEST_F(LifecycleTest, OutOfFocusTheGameStandsStillAndAQuitLosesFocusFirst) {
    SpawnProbe("A");
    PlayFrames();
    const double before = Time::Now();
    runtime->SetFocus(false);
    PlaySeconds(5);
    runtime->SetFocus(true);
    PlayFrames();
    // Of the five seconds without focus nothing is counted, just the single frame after it came
    // back.
    EXPECT_NEAR(Time::Now() - before, frameSeconds, 1e-5);

    TakeJournal();
    runtime->Quit();
    EXPECT_THAT(TakeJournal(), ElementsAre("A unfocused", "A quit"));
}

TEST_F(LifecycleTest, ARestartKeepsTheStoreAndNothingElse) {
    const Ref<Probe> probe = SpawnProbe("A");
    runtime->Store().SetInteger("level", 7);
    Time::SetScale(0);

    Launch();
    EXPECT_EQ(runtime->Store().GetInteger("level"), 7);
    EXPECT_FALSE(probe);
    EXPECT_EQ(Time::Scale(), 1);
    // The journal belongs to the runtime, so whatever the old probe was told at its end is not
    // found in the new one.
    EXPECT_THAT(TakeJournal(), IsEmpty());
}
