/*
 * Opens a real window on a virtual display, moves and clicks the mouse from outside and checks the
 * button events that the window reports. Each action is followed by NextButton, which takes events
 * until a press or release turns up.
 */
#include "platform/window.h"

#include <gmock/gmock.h>

#include "support/virtual_display.h"

namespace Platform {
namespace {

/// The first press or release that arrives within a generous time.
PointerEvent NextButton(Window& window) {
    // Moving the mouse brings Move events first, and these are passed over. Whatever follows the
    // button in the same batch is dropped.
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (const WindowEvent& event : window.TakeEvents(0.5)) {
            const auto* pointer = std::get_if<PointerEvent>(&event);
            if (pointer != nullptr && pointer->phase != PointerEvent::Phase::Move) {
                return *pointer;
            }
        }
    }
    // After 100 empty attempts, a default event goes to the caller's checks.
    return {};
}

TEST(WindowTest, ThePointerCountsFromTheLowerLeftAndItsReleaseArrivesFromOutside) {
    const VirtualDisplay display("400x400");
    Window window({.title = "Centred", .size = PixelSize(200, 200)});

    // A window of 200 centred on 400 spans 100 to 300 on both axes. The screen counts downwards,
    // so (110, 280) lies 10 from the left edge and 300 - 280 = 20 above the lower one.
    VirtualDisplay::Do("mousemove 110 280 mousedown 1");
    const PointerEvent press = NextButton(window);
    EXPECT_EQ(press.phase, PointerEvent::Phase::Down);
    EXPECT_EQ(press.position, Vec2(10, 20));

    // 90 pixels below the window, hence 300 - 390 = -90: the release still has to reach the window
    // in which the press began.
    VirtualDisplay::Do("mousemove 110 390 mouseup 1");
    const PointerEvent release = NextButton(window);
    EXPECT_EQ(release.phase, PointerEvent::Phase::Up);
    EXPECT_EQ(release.position, Vec2(10, -90));
    EXPECT_TRUE(window.HasFocus());
}

}  // namespace
}  // namespace Platform
