/*
 * Feeds made-up pointer events to a small screen of buttons, a scroll view and a popup, and checks
 * what the pointer reports and which buttons click. The fixture launches the runtime, spawns the
 * screen and logs button clicks by name in `clicks`, so a test reads its outcome as an ordered
 * list. Events take effect as frames are played: `finger` is given the means to play them, while
 * events fed directly wait for PlayFrames(). Positions are in pixels, with y growing upwards.
 */
#include "engine/input/pointer.h"

#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_group.h"
#include "support/pointer_driver.h"
#include "support/runtime_test.h"

namespace Engine {
namespace {

using Phase = Platform::PointerEvent::Phase;
using testing::ElementsAre;

constexpr Vec2 kMiddle{270, 480};

// View covers x 70 to 470 around the middle, with Play at its centre. Far starts at x 470, just
// past the clipped edge. Popup starts transparent and lets presses through until a test shows it.
constexpr const char* kScreen = R"(
Canvas: {}
children:
  View:
    LayoutRect: {size: 400}
    ScrollView: {content: First, vertical: false}
    children:
      First:
        LayoutRect: {anchor: stretch}
        children:
          Play: {LayoutRect: {size: 100}, Button: {}}
          Second:
            LayoutRect: {anchor: stretch, position: [400, 0]}
            children:
              Far: {LayoutRect: {size: 400}, Button: {}}
  Popup:
    Canvas: {sortOrder: 1}
    WidgetGroup: {opacity: 0}
    Image: {blocksInput: true}
    children:
      Switch: {LayoutRect: {size: 50, position: [0, 300]}, Toggle: {}}
  Corner: {LayoutRect: {anchor: bottom_left, size: 100}, Button: {}}
)";

class PointerTest : public RuntimeTest {
protected:
    PointerTest() {
        Launch();
        screen = Spawn(kScreen);
        for (Button* button : screen->GetComponentsInChildren<Button>()) {
            button->onClick.Subscribe(
                [this, name = button->Owner().Name()] { clicks.push_back(name); });
        }
    }

    template <class T>
    T& On(std::string_view name) {
        return *screen->Find(name)->GetComponent<T>();
    }

    Ref<SceneObject> screen;
    PointerDriver finger{[this] { PlayFrames(); }};
    std::vector<std::string> clicks;
};

TEST_F(PointerTest, TwoTapsWithinOneFrameArriveOnSuccessiveFrames) {
    // Five events fill four frames: the Move gets no frame of its own, while a Down and the Up
    // after it are kept apart, so code that looks once a frame misses neither.
    for (const Phase phase : {Phase::Down, Phase::Move, Phase::Up, Phase::Down, Phase::Up}) {
        Pointer::Feed({phase, kMiddle});
    }
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        PlayFrames();
        seen += Pointer::WentDown() ? 'D' : Pointer::WentUp() ? 'U' : '-';
    }
    EXPECT_EQ(seen, "DUDU-");
    EXPECT_THAT(clicks, ElementsAre("Play", "Play"));
}

TEST_F(PointerTest, AFlickKeepsBothItsEndsAndIsLeftToTheGameAwayFromWidgets) {
    finger.Tap(kMiddle);
    EXPECT_TRUE(Pointer::BeganOnWidget());

    // The press starts at y 900, above View, whose top is at 680, and ends over Play. It must not
    // click there, because it began elsewhere.
    Pointer::Feed({Phase::Down, {270, 900}});
    Pointer::Feed({Phase::Up, kMiddle});
    PlayFrames();
    EXPECT_EQ(Pointer::Position(), Vec2(270, 900));
    PlayFrames();
    EXPECT_EQ(Pointer::Position(), kMiddle);
    EXPECT_FALSE(Pointer::BeganOnWidget());
    EXPECT_THAT(clicks, ElementsAre("Play"));
}

TEST_F(PointerTest, LosingFocusReleasesWithoutClicking) {
    finger.Press(kMiddle);
    EXPECT_TRUE(On<Button>("Play").IsPressed());
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    finger.Release();
    EXPECT_TRUE(Pointer::WentUp() && Pointer::WasCancelled());
    EXPECT_FALSE(On<Button>("Play").IsPressed());
    PlayFrames();
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(PointerTest, AButtonClicksOnlyWhenInteractableAndReleasedOverItself) {
    finger.Drag({10, 10}, {10, 200});
    EXPECT_THAT(clicks, ElementsAre());
    finger.Drag({10, 10}, {49.5F, 49.5F});
    On<Button>("Corner").interactable = false;
    finger.Tap({10, 10});
    EXPECT_THAT(clicks, ElementsAre("Corner"));
}

TEST_F(PointerTest, AShownPopupKeepsPressesFromAllBeneathIt) {
    auto& popup = On<WidgetGroup>("Popup");
    popup.SetShown(true);
    finger.Tap({10, 10});
    finger.Tap(*screen->Find("Switch"));
    popup.interactable = false;
    // A second accepted tap would turn the toggle off again, so isOn staying true also proves that
    // this one was refused.
    finger.Tap(*screen->Find("Switch"));
    finger.Tap(kMiddle);
    EXPECT_TRUE(On<Toggle>("Switch").isOn);
    EXPECT_EQ(State<PointerRouter>().CastAll(kMiddle).size(), 3);

    popup.blocksInput = false;
    finger.Tap(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("Play"));
}

TEST_F(PointerTest, AnOverlayKeepsAWholePress) {
    Pointer::SetOverlay([](const auto& event) { return event.position.x > 100; });
    finger.Press(kMiddle);
    EXPECT_FALSE(Pointer::IsHeld());
    finger.Release();
    finger.Tap({10, 10});
    EXPECT_THAT(clicks, ElementsAre("Corner"));
}

TEST_F(PointerTest, AButtonMayDestroyItsScreen) {
    On<Button>("Play").onClick.Subscribe([&] { DestroyNow(*screen); });
    finger.Tap(kMiddle);
    finger.Tap(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("Play"));
}

TEST_F(PointerTest, ADragCancelsTheClickAndTheContentSpringsBack) {
    // The finger ends at (310, 490), within 50 pixels of Play's centre, so it is the drag and not
    // the place of release that stops the click.
    finger.Drag(kMiddle, kMiddle + Vec2(40, 10));
    const SceneObject& play = *screen->Find("Play");
    EXPECT_GT(PointerDriver::CenterOf(play).x, kMiddle.x + 20);
    EXPECT_EQ(PointerDriver::CenterOf(play).y, kMiddle.y);
    PlaySeconds(1);
    EXPECT_EQ(PointerDriver::CenterOf(play), kMiddle);
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(PointerTest, AClippedPageSlidesIntoReachOnceItIsTheContent) {
    // This point lies on Far, but View clips it there, so the tap must not click.
    finger.Tap({500, 480});
    auto& first = On<LayoutRect>("First");
    auto& second = On<LayoutRect>("Second");
    // Second has to leave First before First can become its child. Both keep their place on the
    // screen meanwhile, so the new content starts 400 pixels off and has to slide in.
    second.SetParent(*screen->Find("View"));
    first.SetParent(second.Owner());
    On<ScrollView>("View").content = second;
    EXPECT_EQ(PointerDriver::CenterOf(first.Owner()), kMiddle);

    PlaySeconds(1);
    EXPECT_EQ(PointerDriver::CenterOf(second.Owner()), kMiddle);
    EXPECT_EQ(PointerDriver::CenterOf(first.Owner()), kMiddle - Vec2(400, 0));
    finger.Tap(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("Far"));
}

}  // namespace
}  // namespace Engine
