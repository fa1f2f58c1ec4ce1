/*
 * Renders small scenes into an offscreen window and checks the colour seen at chosen world points.
 * The fixture puts its shader files in place, launches a runtime, attaches a renderer to the
 * window and spawns a camera for the Default layer. Tests spawn objects from scene data, and each
 * look at a point draws a fresh frame with the shared overlay on top. Two last tests need no
 * window and check camera projection and copying between textures.
 */
#include "engine/render/renderer.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/design_lines.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen.h"
#include "platform/window.h"
#include "support/pixels.h"
#include "support/runtime_test.h"

namespace Engine {
namespace {

using Platform::Image;
using Platform::Pixel;

// Two of these in a row cancel out, which lets a test tell whether effects are chained.
class SwapRedAndBlue : public ImageEffect {
    void OnRenderImage(const RenderTarget& source, RenderTarget& destination) override {
        const Material material(Assets::Load<Shader>("swap"));
        destination.Blit(source, &material);
    }
};

// Draws a red line through its neighbourhood, from x = -2 to 2, as something that should be
// visible in the editor alone.
class Range : public Component, public DesignAid {
    void DrawDesignLines(DesignLines& lines) override { lines.Add({-2, 0, 0}, {2, 0, 0}, kRed); }
};

/// Looks straight down on a black floor, at about twenty pixels to a world unit.
class RendererTest : public RuntimeTest {
public:
    /// The runtime goes first: its renderer draws into the window.
    ~RendererTest() override { runtime.reset(); }

protected:
    RendererTest() {
        files["swap.glsl"] =
            "#include \"effects/common.glsl\"\n#ifdef FRAGMENT\n"
            "void main() { result = texture(_MainTex, uv).bgra; }\n#endif\n";
        files["broken.glsl"] = "void main() { nonsense }";
        Open();
    }

    // Can be called again to start over with changed options. The renderer and camera pointers are
    // then replaced, and whatever the test had spawned is gone.
    void Open() {
        Launch();
        renderer = &Renderer::Attach(window);
        camera =
            Spawn("{position: [0, 0, -14], Camera: {layers: [Default]}}").GetComponent<Camera>();
    }

    // Draws one frame without letting game time pass, then reads the pixel under the point. The
    // camera has perspective, so the point needs the depth of the surface it is meant to hit.
    Pixel SeenAt(Vec3 point) {
        renderer->DrawFrame(overlay);
        const PixelSize pixel = camera->WorldToScreenPoint(point);
        return renderer->Screenshot().At(pixel.x, pixel.y);
    }

    // As a member of the derived class the window is destroyed before the base's members, which is
    // why the destructor has to reset the runtime by hand.
    Platform::Window window{{.size = PixelSize(200, 200), .isOffscreen = true}};
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    DrawList overlay;
};

TEST_F(RendererTest, ABoxShowsExactlyItsTopAndSideColoursMirroredOrNot) {
    SceneObject& box = Spawn(R"(
        position: [0, 3, 0]
        MeshRenderer: {mesh: {shape: Box, size: 2}, material: {color: "#F00000", shadeColor: "#0000F0"}})");
    // A scale of -1 reverses the winding of the triangles, so without a correction the wrong faces
    // would show. The point (0, 3, -1) is on the face towards the camera; (0, 2, 0) is on the
    // lower side, visible because the box sits above the middle of the view.
    for (const float scale : {1.0F, -1.0F}) {
        box.GetTransform().SetLocalScale({scale, 1, 1});
        EXPECT_THAT(SeenAt({0, 3, -1}), Shows(*Color::FromHex("#F00000")));
        EXPECT_THAT(SeenAt({0, 2, 0}), Shows(*Color::FromHex("#0000F0")));
    }
}

TEST_F(RendererTest, ASlicedBoxGrowsWithItsScaleButItsCornersDoNot) {
    Spawn(R"(
        scale: [8, 4, 1]
        MeshRenderer: {sliced: true, mesh: {shape: Quad, size: [1, 1, 0], cornerRadius: 0.45}, material: {color: "#FF0000"}})");
    // With the radius kept at 0.45 the rounding begins at x = 3.55, so this point is inside.
    // Stretched with the scale, the corner would be 3.6 by 1.8 and would cut it off.
    EXPECT_THAT(SeenAt({3.5F, 1.8F, 0}), Shows(kRed));
    EXPECT_THAT(SeenAt({4.2F, 0, 0}), Shows(kBlack));
    EXPECT_THAT(SeenAt({0, 2.2F, 0}), Shows(kBlack));
}

TEST_F(RendererTest, ACoatColoursOnlyMeshesWithoutAMaterial) {
    Spawn(R"(
        Coat: {material: {color: "#FF0000"}}
        children:
          Bare: {position: [-2, 0, 0], MeshRenderer: {mesh: {shape: Disc}}}
          Dressed: {position: [2, 0, 0], MeshRenderer: {mesh: {shape: Disc}, material: {color: "#00FF00"}}})");
    EXPECT_THAT(SeenAt({-2, 0, 0}), Shows(kRed));
    EXPECT_THAT(SeenAt({2, 0, 0}), Shows(*Color::FromHex("#00FF00")));
}

TEST_F(RendererTest, AnOutlineRunsRoundTheWholeFigureAndNotBetweenItsParts) {
    Spawn(R"(
        Outline: {color: "#00FF00", width: 0.3}
        MeshRenderer: {mesh: {shape: Box, size: [4, 4, 0.2]}}
        children:
          Knob: {position: [0, 0, -2], MeshRenderer: {mesh: {shape: Sphere}, material: {unlit: true}}})");
    Spawn("{position: [0, 0, 1], SpriteRenderer: {size: 8, color: '#FF0000'}}");

    // The box ends at 2 and its outline at 2.3, so 2.15 is green and 2.6 shows the red sprite
    // behind. The point at 0.65 is 0.15 outside the knob, where an outline of its own would be,
    // yet the white box shows.
    EXPECT_THAT(SeenAt({2.15F, 0, 0}), Shows(kGreen));
    EXPECT_THAT(SeenAt({0.65F, 0, -2}), Shows(kWhite));
    EXPECT_THAT(SeenAt({2.6F, 0, 0}), Shows(kRed));
}

TEST_F(RendererTest, TransparentThingsLieOnTheFloorByOrderAndUnderTheInterfaceUnlessAskedNotTo) {
    Spawn("MeshRenderer: {mesh: {shape: Quad, size: 9}}");
    // Spawned before the red sprite but with the higher order, so blue must still blend over red.
    // Everything lies at z = 0, where depth alone could not decide.
    Spawn("SpriteRenderer: {size: 2, color: '#0000FF80', order: 1}");
    Spawn("SpriteRenderer: {size: 6, color: '#FF0000', arc: 270}");
    EXPECT_THAT(SeenAt({0, 0.5F, 0}), Shows(Color{0.5F, 0, 0.5F}));
    // Within the red sprite's size, but in the quarter that an arc of 270 leaves open, so the
    // white quad shows through.
    EXPECT_THAT(SeenAt({0, -2, 0}), Shows(kWhite));

    overlay.AddRect({{0, 0}, {200, 200}}, kBlack);
    // At z = 1 this sprite is behind the quad as well as under the black overlay, and is still
    // expected to show.
    Spawn("{position: [3, 3, 1], SpriteRenderer: {color: '#00FF00', aboveWidgets: true}}");
    EXPECT_THAT(SeenAt({0, 0.5F, 0}), Shows(kBlack));
    EXPECT_THAT(SeenAt({3, 3, 1}), Shows(kGreen));
}

TEST_F(RendererTest, ASpriteDrawnTowardsTheCameraShowsOverWhatLiesJustAboveItAtTheSameSize) {
    Spawn("{position: [0, 0, -3], MeshRenderer: {mesh: {shape: Quad, size: 6}}}");
    SceneObject& dot = Spawn("SpriteRenderer: {size: 2, color: '#FF0000'}");
    EXPECT_THAT(SeenAt({0, 0, 0}), Shows(kWhite));

    // Drawn 4 nearer, the dot passes the quad at z = -3. Without a matching shrink it would look
    // 14/10 as large and cover x = 1.2, which has to stay white.
    dot.GetComponent<SpriteRenderer>()->towardsCamera = 4;
    EXPECT_THAT(SeenAt({0, 0, 0}), Shows(kRed));
    EXPECT_THAT(SeenAt({0.8F, 0, 0}), Shows(kRed));
    EXPECT_THAT(SeenAt({1.2F, 0, 0}), Shows(kWhite));
}

TEST_F(RendererTest, MeshesOfAnyColourAreOneDrawAndThoseOutOfViewAreNone) {
    // Twenty quads two units apart, each of another red. The view reaches about 5 up, so just
    // those at 0, 2 and 4 count: one draw and three times two triangles.
    for (int y = 0; y < 40; y += 2) {
        Spawn(fmt::format(
            "{{position: [0, {0}, 0], MeshRenderer: {{mesh: {{shape: Quad, size: 0.5}}, "
            "material: {{color: [0.{0}, 0, 0]}}}}}}",
            y));
    }
    renderer->DrawFrame();
    EXPECT_EQ(renderer->LastFrame().draws, 1);
    EXPECT_EQ(renderer->LastFrame().triangles, 3 * 2);
}

TEST_F(RendererTest, ATrailFollowsItsObjectAndShortensFromTheFarEnd) {
    SceneObject& bullet = Spawn("TrailRenderer: {time: 1, width: 1, widthCurve: [[0, 1]]}");
    PlayFrames();
    for (int step = 1; step <= 30; ++step) {
        bullet.GetTransform().SetPosition({0.1F * static_cast<float>(step), 0, 0});
        PlayFrames();
    }
    // The point is 0.3 off the path, inside the half width of 0.5. The bullet passed x = 0.5 at
    // step 5 and x = 2.5 at step 25, so after the same wait the first has outlived the trail's one
    // second and the second has not.
    EXPECT_THAT(SeenAt({0.5F, 0.3F, 0}), Shows(kWhite));
    PlaySeconds(0.75);
    EXPECT_THAT(SeenAt({0.5F, 0.3F, 0}), Shows(kBlack));
    EXPECT_THAT(SeenAt({2.5F, 0.3F, 0}), Shows(kWhite));
    // Now more than a second has gone by since the last move, so even the newest end has vanished.
    PlaySeconds(0.3);
    EXPECT_THAT(SeenAt({2.9F, 0, 0}), Shows(kBlack));
}

TEST_F(RendererTest, ASecondCameraDrawsItsOwnLayerIntoATargetThatCanBeShownAndRead) {
    SceneObject& sprite = Spawn("{layer: Showcase, SpriteRenderer: {size: 4, color: '#FF0000'}}");
    Camera& showcase = *Spawn(R"(
        position: [0, 0, -14]
        Camera: {layers: [Showcase], background: black 0, target: {resolution: 32}})")
                            .GetComponent<Camera>();
    const std::shared_ptr<RenderTarget> target = showcase.target;
    // The main camera sees just the Default layer, so the sprite is missing from the window but
    // present in the target. The target's corner keeps the background's zero alpha.
    EXPECT_THAT(SeenAt({0, 0, 0}), Shows(kBlack));
    EXPECT_THAT(target->Pixels().At(16, 16), Shows(kRed));
    EXPECT_EQ(target->Pixels().At(1, 1).a, 0);

    overlay.AddImage(target, {{0, 0}, {200, 200}});
    EXPECT_THAT(SeenAt({0, 0, 0}), Shows(kRed));

    // A disabled camera's target keeps its picture, and draws again once the camera is back.
    showcase.SetEnabled(false);
    EXPECT_THAT(SeenAt({0, 0, 0}), Shows(kRed));
    EXPECT_THAT(target->Pixels().At(16, 16), Shows(kRed));
    sprite.GetComponent<SpriteRenderer>()->color = kBlue;
    showcase.SetEnabled(true);
    // One look draws one frame, so the target must be redrawn before the overlay that shows it, or
    // the old red would still be seen.
    EXPECT_THAT(SeenAt({0, 0, 0}), Shows(kBlue));
}

TEST_F(RendererTest, EnabledEffectsChangeTheWorldInTurnAndLeaveTheInterface) {
    Spawn("{position: [0, 3, 0], SpriteRenderer: {color: '#FF0000'}}");
    overlay.AddRect({{90, 90}, {110, 110}}, kRed);
    auto& first = camera->Owner().AddComponent<SwapRedAndBlue>();
    camera->Owner().AddComponent<SwapRedAndBlue>();
    // Two swaps give red again; with the first one disabled, the other turns it blue. The
    // overlay's square stays red both times, as the interface is drawn after the effects.
    EXPECT_THAT(SeenAt({0, 3, 0}), Shows(kRed));

    first.SetEnabled(false);
    EXPECT_THAT(SeenAt({0, 3, 0}), Shows(kBlue));
    EXPECT_THAT(SeenAt({0, 0, 0}), Shows(kRed));
}

TEST_F(RendererTest, ABrokenShaderIsNamedOnceAndTheRestIsDrawn) {
    Spawn("MeshRenderer: {mesh: {shape: Quad}, material: {shader: broken}}");
    Spawn("{position: [3, 0, 0], SpriteRenderer: {}}");
    // The quad whose shader fails to build must not keep the sprite beside it from being drawn.
    EXPECT_THAT(SeenAt({3, 0, 0}), Shows(kWhite));
    EXPECT_FALSE(Assets::Load<Shader>("broken")->IsSupported());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.glsl")));
}

TEST_F(RendererTest, DesignLinesShowOnlyInTheEditor) {
    Spawn("{}").AddComponent<Range>();
    EXPECT_THAT(SeenAt({1, 0, 0}), Shows(kBlack));

    // Options take effect at a launch, so the runtime is opened anew and the component spawned
    // again.
    options.device.install = Platform::InstallMode::Editor;
    Open();
    Spawn("{}").AddComponent<Range>();
    EXPECT_THAT(SeenAt({1, 0, 0}), Shows(kRed));
}

using WithoutAWindowTest = RuntimeTest;

TEST_F(WithoutAWindowTest, WhatShowsAtTheDesignShapeShowsInEveryWindow) {
    Launch();
    const Camera& camera = *Spawn("{rotation: [-35, 0, 0], Camera: {}}").GetComponent<Camera>();
    // Taken before the size changes: the upper right corner of the 540 by 960 design shape, 30
    // units away.
    const Vec3 corner = camera.ScreenToWorldPoint({540, 960, 30});
    // The design shape is fitted whole and centred. At 270 by 960 it shrinks to 270 by 480, from y
    // = 240 to 720; at 1540 by 960 it keeps its size and runs from x = 500 to 1040.
    const std::pair<PixelSize, Vec2> cases[] = {
        {{270, 960}, {270, 720}}, {{1080, 1920}, {1080, 1920}}, {{1540, 960}, {1040, 960}}};
    for (const auto& [size, expected] : cases) {
        Screen::SetSize(size);
        EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(corner)), expected), 0.1F) << size.x;
    }
}

TEST_F(WithoutAWindowTest, ATargetKeepsExactlyWhatIsCopiedIntoIt) {
    // An alpha of 3 makes blending or premultiplying show at once, since either would wreck the
    // other three values.
    const Texture source(Image({2, 2}, {200, 100, 50, 3}));
    RenderTarget target({2, 2});
    target.Blit(source);
    EXPECT_EQ(target.Pixels(), source.Pixels());
}

}  // namespace
}  // namespace Engine
