/*
 * Paints a draw list into a 64 by 64 offscreen window and reads single pixels back. Each test
 * fills the fixture's list, paints it over black and compares chosen points with the expected
 * colours. Painting does not empty the list, so it can be painted again after a texture has
 * changed. Coordinates start at the bottom left, with y upwards.
 */
#include "engine/render/draw_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list_painter.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/surface.h"
#include "engine/render/texture.h"
#include "platform/files.h"
#include "platform/window.h"
#include "support/pixels.h"

namespace Engine {
namespace {

using Platform::Image;
using Platform::Pixel;

constexpr Rect kScreen{{0, 0}, {64, 64}};

class DrawListTest : public testing::Test {
protected:
    Image Paint() {
        const auto screen = Gpu::Surface::OfWindow(window.Size());
        screen.Clear(kBlack);
        DrawListPainter(device).Paint(list, screen);
        return screen.Read();
    }

    // Members are built in this order and destroyed in reverse, so the window is there for the
    // device's whole life.
    Platform::Window window{{.size = kScreen.Size(), .isOffscreen = true}};
    Gpu::Device device{Platform::AssetsFolder() / "shaders"};
    DrawList list;
};

TEST_F(DrawListTest, LaterThingsBlendOverEarlierOnesInsideNestedClips) {
    list.AddRect(kScreen, kRed);
    list.PushClip({{0, 0}, {32, 64}});
    // The two clips overlap in the square from 0 to 32, so half-transparent blue mixes with red at
    // (10, 10), while (40, 10) and (10, 40) each fail one clip. The green corner shows that both
    // were popped.
    list.PushClip({{0, 0}, {64, 32}});
    list.AddRect(kScreen, kBlue.WithAlpha(0.5F));
    list.PopClip();
    list.PopClip();
    list.AddRect({{60, 60}, {64, 64}}, kGreen);

    const Image image = Paint();
    EXPECT_THAT(image.At(10, 10), Shows(Color{0.5F, 0, 0.5F}));
    EXPECT_THAT(image.At(40, 10), Shows(kRed));
    EXPECT_THAT(image.At(10, 40), Shows(kRed));
    EXPECT_THAT(image.At(62, 62), Shows(kGreen));
}

TEST_F(DrawListTest, ACircleScalesWithItsBorderAndHasASmoothEdge) {
    // Doubled, the circle has its centre at (32, 32), radius 20 and a border from 16 to 20. Pixel
    // 46 is 14.5 out and red, 49 is 17.5 out and green. Pixel (45, 46) is about 19.8 out, right on
    // the edge, so it is partly green.
    list.SetTransform(glm::scale(Mat4(1), Vec3(2)));
    list.AddCircle({16, 16}, 10, {.color = kRed, .borderWidth = 2, .borderColor = kGreen});

    const Image image = Paint();
    EXPECT_THAT(image.At(46, 32), Shows(kRed));
    EXPECT_THAT(image.At(49, 32), Shows(kGreen));
    EXPECT_THAT(image.At(49, 49), Shows(kBlack));
    EXPECT_THAT(image.At(45, 46).g, testing::AllOf(testing::Gt(20), testing::Lt(235)));
}

TEST_F(DrawListTest, AWedgeKeepsOnlyWhatItsSweepPasses) {
    // Going 270 degrees clockwise from straight up leaves out just the upper left quarter, where
    // (10, 50) lies.
    list.SetWedge(DrawList::Wedge{.center = kScreen.Center(), .from = 90, .sweep = -270});
    list.AddRect(kScreen, kWhite);

    const Image image = Paint();
    EXPECT_THAT(image.At(50, 50), Shows(kWhite));
    EXPECT_THAT(image.At(10, 10), Shows(kWhite));
    EXPECT_THAT(image.At(10, 50), Shows(kBlack));
}

TEST_F(DrawListTest, AnSvgIsUprightAndStaysSharpWhenEnlarged) {
    // SVG counts y downwards, so the red half must end up above y = 32. Rows 30 and 33 are close
    // to the border: a 4 pixel picture stretched sixteen times with smoothing would blend there.
    list.AddImage(Texture::FromSvg(R"(<svg width="4" height="4">
        <rect width="4" height="2" fill="#f00"/></svg>)"),
                  kScreen);

    const Image image = Paint();
    EXPECT_THAT(image.At(32, 33), Shows(kRed));
    EXPECT_THAT(image.At(32, 30), Shows(kBlack));
}

TEST_F(DrawListTest, AGlyphAddedToAnUploadedAtlasShowsWithItsOutline) {
    const auto atlas = std::make_shared<Texture>(Image({64, 64}));
    list.AddGlyph(atlas, kScreen, DrawList::kWholeTexture,
                  {.color = kRed, .spread = 32, .outlineWidth = 8, .outlineColor = kGreen});
    // This first paint uses the atlas while it is still blank, so the columns written below must
    // reach a texture already in use.
    EXPECT_THAT(Paint().At(40, 20), Shows(kBlack));

    for (int x = 0; x < 64; ++x) {
        // Alpha rises from 0 to 1 across the columns, with the glyph's edge at one half, near x =
        // 31.5. One column is about one pixel of distance, so the outline of 8 ends near 23.5: 28
        // is green and 20 is outside.
        const Color distance = kWhite.WithAlpha(static_cast<float>(x) / 63);
        atlas->SetPixels({x, 16}, Image({1, 8}, Pixel::From(distance)));
    }
    const Image image = Paint();
    EXPECT_THAT(image.At(40, 20), Shows(kRed));
    EXPECT_THAT(image.At(28, 20), Shows(kGreen));
    EXPECT_THAT(image.At(20, 20), Shows(kBlack));
}

}  // namespace
}  // namespace Engine
