/*
 * Turns gestures into phases fed to the engine's pointer, each followed by one played frame, and
 * asks the pointer router what lies under a position. Press and MoveTo keep their position, and
 * Release lifts there, so it belongs after one of them.
 */
#include "support/pointer_driver.h"

#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

using namespace Engine;
using Phase = Platform::PointerEvent::Phase;

Vec2 PointerDriver::CenterOf(const SceneObject& widget) {
    return Canvas::FrameOf(widget).Bounds().Center();
}

bool PointerDriver::CanTap(const SceneObject& widget) {
    // Just the first hit counts, and it must be interactable; climbing its parents lets a child
    // stand for the widget.
    const auto hits = PointerRouter::CastAll(CenterOf(widget));
    const SceneObject* reached = !hits.empty() && hits[0].isInteractable ? hits[0].object : nullptr;
    while (reached != nullptr && reached != &widget) {
        reached = reached->Parent();
    }
    return reached != nullptr;
}

bool PointerDriver::IsClear(Vec2 position) {
    return PointerRouter::CastAll(position).empty();
}

void PointerDriver::Press(Vec2 position) {
    _position = position;
    Pointer::Feed({Phase::Down, position});
    _playFrame();
}

void PointerDriver::MoveTo(Vec2 position) {
    _position = position;
    Pointer::Feed({Phase::Move, position});
    _playFrame();
}

void PointerDriver::Release() {
    Pointer::Feed({Phase::Up, _position});
    _playFrame();
}

void PointerDriver::Tap(Vec2 position) {
    Press(position);
    Release();
}

void PointerDriver::Drag(Vec2 from, Vec2 to, int steps) {
    Press(from);
    for (int step = 1; step <= steps; ++step) {
        // Four steps from 0 to 100 land on 25, 50, 75 and 100.
        MoveTo(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Release();
}
