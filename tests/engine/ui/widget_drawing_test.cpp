/*
 * Draws small scenes into an offscreen window and compares single pixels with the expected
 * colours. Draw() launches a fresh runtime for each picture, attaches the renderer to the window
 * and only then spawns and paints the scene.
 */
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "platform/window.h"
#include "support/pixels.h"
#include "support/runtime_test.h"

namespace Engine {
namespace {

class WidgetDrawingTest : public RuntimeTest {
public:
    /// The runtime goes first: its renderer draws into the window.
    ~WidgetDrawingTest() override { runtime.reset(); }

protected:
    Platform::Image Draw(const std::string& yaml) {
        Launch();
        Renderer& renderer = Renderer::Attach(window);
        Spawn(yaml);
        DrawList list;
        Canvas::PaintAll(list);
        renderer.DrawFrame(list);
        return renderer.Screenshot();
    }

    Platform::Window window{Platform::WindowOptions{.isOffscreen = true}};
};

TEST_F(WidgetDrawingTest, ARadialFillTurnsCounterClockwiseFromTheRightOnACanvasAndInTheWorld) {
    for (const std::string place : {"Canvas: {}\n    LayoutRect: {size: 400}", "scale: 3"}) {
        const Platform::Image picture = Draw(R"(
children:
  Camera: {position: [0, 0, -10], Camera: {}}
  Cone:
    Image: {round: true, fill: radial, fillAmount: 0.25}
    )" + place);
        // A quarter turn from the right fills the upper right of the disc around (270, 480). A
        // clockwise fill would light (320, 430) instead, and one that starts at the top would
        // light (220, 530).
        EXPECT_THAT(picture.At(320, 530), Shows(kWhite)) << place;
        EXPECT_THAT(picture.At(220, 530), Shows(kBlack)) << place;
        EXPECT_THAT(picture.At(320, 430), Shows(kBlack)) << place;
    }
}

TEST_F(WidgetDrawingTest, ALetterIsCentredInsideItsOutline) {
    const Platform::Image picture = Draw(R"(
Canvas: {}
Text: {text: I, size: 200, outlineWidth: 20, outlineColor: "#FF0000"}
)");
    EXPECT_THAT(picture.At(270, 480), Shows(kWhite));
    for (const int side : {-1, 1}) {
        // The outline must end between 82 and 97 pixels from the middle on both sides, so the
        // letter can be at most 7.5 pixels off centre.
        EXPECT_THAT(picture.At(270, 480 + side * 82), Shows(kRed));
        EXPECT_THAT(picture.At(270, 480 + side * 97), Shows(kBlack));
    }
}

}  // namespace
}  // namespace Engine
