#include "base/reflection/register.h"
#include "core/animation/animation_controller_extensions.h"
#include "core/animation/animator_utils.h"
#include "core/objects/a_scene_controller.h"
#include "core/objects/bundle_extensions.h"
#include "core/objects/layer_attribute.h"
#include "core/objects/scene_object_extensions.h"
#include "core/objects/scene_script_extensions.h"
#include "core/objects/transform_utils.h"
#include "core/scheduling/sequence.h"
#include "core/widgets/adjust_grid_layout_cell_size.h"
#include "core/widgets/pointer_extensions.h"
#include "core/widgets/vantle_rect_extensions.h"
#include "engine/assets/assets.h"
#include "engine/routines/tasks.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "support/kit_test.h"

namespace Pelkor::Tools::Extensions {
namespace {

using Engine::SceneObject;
using Runtime::ASceneController;

class Annex final : public ASceneController {
public:
    void InitScene() override { initialisedAt = Position(); }

    std::optional<Vec3> initialisedAt;

    BOOST_DESCRIBE_CLASS(Annex, (ASceneController), (), (), ())
};

class ObjectsTest : public KitTest {
protected:
    ObjectsTest() {
        options.modules.emplace_back(Reflection::Register<Annex>);
        files["scenes/annex.yaml"] = "{type: Scene, children: {Annex: {Annex: {}}}}";
        files["scenes/hall.yaml"] = "{type: Scene, children: {Hall: {}}}";
        files["rest.yaml"] = "{type: AnimationClip, length: 1, tracks: {.position.x: 1}}";
        files["wave.yaml"] = "{type: AnimationClip, length: 2, tracks: {.position.x: 2}}";
        files["bow.yaml"] = "{type: AnimationClip, length: 1, tracks: {.position.x: 3}}";
        Launch();
    }

    Engine::Animator& SpawnActor() {
        SceneObject& actor = Spawn(
            "Animator: {controller: {states: {Rest: {clip: rest, then: Wave}, Wave: {clip: "
            "wave}}}}");
        PlayFrames();
        return *actor.GetComponent<Engine::Animator>();
    }
};

TEST_F(ObjectsTest, AnAddedSceneIsPlacedThenInitialisedAndMergedOnlyOnRequest) {
    for (const bool merges : {true, false}) {
        const auto root = Await(ASceneController::LoadSceneAsync("annex", {1, 2, 3}, merges));
        ASSERT_TRUE(root);
        EXPECT_EQ(root->Owner().GetComponent<Annex>()->initialisedAt, Vec3(1, 2, 3));
        EXPECT_EQ(root->Owner().GetScene() == &Engine::Scenes::Active(), merges);
    }
    EXPECT_FALSE(Await(ASceneController::LoadSceneAsync("absent", true)));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(ObjectsTest, AnAddedSceneJoinsOnlyTheSceneThatWasActiveWhenItsLoadBegan) {
    Promise<Ref<Engine::Transform>> loading;
    Engine::Tasks::Post([&] {
        loading = ASceneController::LoadSceneAsync("annex", true);
        Engine::Scenes::Load("hall");
    });
    const auto root = Await(loading);
    ASSERT_TRUE(root);
    EXPECT_EQ(Engine::Scenes::Active().name, "hall");
    EXPECT_EQ(root->Owner().GetScene()->name, "annex");
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("annex stays on its own")));
}

TEST_F(ObjectsTest, ASearchByNamePrefersADirectChildToAnEarlierGrandchild) {
    SceneObject& root = Spawn("{name: Root, children: {A: {children: {B: {}}}, B: {}}}");
    const Engine::Transform* found = TransformUtils::FindChildWithName(root.GetTransform(), "B");
    EXPECT_EQ(SceneObjectExtensions::GetHierarchyName(*found), "Root.B");
    EXPECT_THAT(TransformUtils::FindChildrenWithName(root.GetTransform(), "B"), testing::SizeIs(2));
}

TEST_F(ObjectsTest, ASetterLeavesTheAxesThatItIsToldToKeep) {
    SceneObject& object = Spawn("{position: [1, 2, 3], scale: 2}");
    TransformUtils::SetPosition(object.GetTransform(), TransformUtils::kKeep, 0, 9);
    TransformUtils::SetScaleY(object, 5);
    EXPECT_EQ(object.GetTransform().Position(), Vec3(1, 0, 9));
    EXPECT_EQ(object.GetTransform().LocalScale(), Vec3(2, 5, 2));
}

TEST_F(ObjectsTest, ADelayedActionDiesWithItsObject) {
    int calls = 0;
    SceneObject& doomed = Spawn("Annex: {}");
    for (SceneObject* object : {&doomed, &Spawn("Annex: {}")}) {
        Vantle::Tools::Extensions::SceneScriptExtensions::ExecuteWithDelay(
            *object->GetComponent<Annex>(), 1, [&] { ++calls; });
    }
    Engine::Destroy(doomed);
    PlaySeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ObjectsTest, AnOverrideSwapsAClipWhileItPlaysAndLeavesTheBaseAlone) {
    Engine::Animator& actor = SpawnActor();
    const auto base = actor.Controller();
    const auto overrides = AnimationControllerExtensions::GetOverrideController(*base);
    actor.SetController(overrides);
    PlayFrames();
    AnimationControllerExtensions::ReplaceAnimationBy(
        *overrides, "rest", Engine::Assets::Load<Engine::AnimationClip>("bow"));
    PlayFrames();
    EXPECT_EQ(actor.Position().x, 3);
    actor.SetController(base);
    PlayFrames();
    EXPECT_EQ(actor.Position().x, 1);
}

TEST_F(ObjectsTest, TheEndOfTheNextClipIsReportedAfterBothHavePlayed) {
    bool hasEnded = false;
    AnimationControllerExtensions::OnNextClipFinished(SpawnActor(), [&] { hasEnded = true; });
    EXPECT_FALSE(PlayUntil([&] { return hasEnded; }, 2.9));
    EXPECT_TRUE(PlayUntil([&] { return hasEnded; }, 0.3));
}

TEST_F(ObjectsTest, ARectangleTakesItsEdgesOneByOneAndCountsItsCornersOnTheScreen) {
    Engine::Screen::SetSize({540, 960});
    SceneObject& screen = Spawn("{Canvas: {}, children: {Panel: {LayoutRect: {anchor: stretch}}}}");
    SceneObject& panel = *screen.Find("Panel");
    auto& rect = *panel.GetComponent<Engine::LayoutRect>();
    VantleRectExtensions::SetRight(rect, 10);
    VantleRectExtensions::SetRight(rect, 40);
    VantleRectExtensions::SetBottom(rect, 100);
    EXPECT_EQ(Engine::Canvas::FrameOf(panel).Bounds(), (Rect{{0, 100}, {500, 960}}));
    // The screen ends before its last pixel, so the top corners lie just off it.
    EXPECT_FALSE(VantleRectExtensions::IsFullyVisible(&rect));
    VantleRectExtensions::SetTop(rect, 10);
    EXPECT_TRUE(VantleRectExtensions::IsFullyVisible(&rect));

    // Half of it past the right edge: two corners show.
    VantleRectExtensions::SetLeft(rect, 270);
    VantleRectExtensions::SetRight(rect, -270);
    EXPECT_EQ(VantleRectExtensions::CountCornersVisibleFrom(&rect, nullptr), 2);
    EXPECT_TRUE(VantleRectExtensions::IsVisible(&rect));
    EXPECT_FALSE(VantleRectExtensions::IsFullyVisible(&rect));
    EXPECT_EQ(VantleRectExtensions::CountCornersVisibleFrom(nullptr, nullptr), 0);
}

TEST_F(ObjectsTest, GridCellsGrowToFillTheFixedAxisOrToFitBoth) {
    for (const auto& [both, side] : {std::pair(false, 95.0F), std::pair(true, 45.0F)}) {
        const SceneObject& grid = Spawn(fmt::format(R"(
            LayoutRect: {{size: [200, 100]}}
            GridLayout: {{cellSize: 10, spacing: 10, constraint: FixedColumns, constraintCount: 2}}
            AdjustGridLayoutCellSize: {{adjustBothAxis: {}}}
            children: {{A: {{}}, B: {{}}, C: {{}}}})",
                                                    both));
        EXPECT_EQ(grid.GetComponent<Engine::GridLayout>()->cellSize, Vec2(side));
    }
}

}  // namespace
}  // namespace Pelkor::Tools::Extensions
