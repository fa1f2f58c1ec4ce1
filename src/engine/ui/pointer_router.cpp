/*
 * Turns the pointer's state into listener calls, one step for each call of `Route`. A press is
 * followed once it lands on something that takes the pointer; later calls refresh the hover, look
 * for a drag and finally release. The listeners for press and drag are picked when the press
 * begins and kept in `_pressed` and `_dragged`, while `_hovered` holds the chain of objects last
 * told that the pointer is over them. `Tell` passes over an empty reference, so a press that
 * nobody hears needs no special case.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr float kUsualDragThreshold = 10;  ///< reference units

template <class Listener>
bool Listens(const Component& component) {
    return component.IsActiveAndEnabled() && dynamic_cast<const Listener*>(&component) != nullptr;
}

// A widget that blocks input counts even without a listener, so that it shields what lies behind
// it.
bool TakesPointer(const Component& component) {
    return (Listens<Widget>(component) && dynamic_cast<const Widget&>(component).BlocksInput()) ||
           Listens<PressListener>(component) || Listens<DragListener>(component) ||
           Listens<HoverListener>(component);
}

/// The object itself or its nearest ancestor with such a listener.
template <class Listener>
SceneObject* Nearest(SceneObject* object) {
    // Ends at null when no ancestor listens, and gives null for null.
    while (object != nullptr && std::ranges::none_of(object->Components(), Listens<Listener>)) {
        object = object->Parent();
    }
    return object;
}

template <class Listener>
void Tell(Ref<SceneObject> object, void (Listener::*hook)(const PointerInfo&),
          const PointerInfo& pointer) {
    if (!object) {
        return;
    }
    // A copy, because a listener may add components.
    std::vector<Component*> components;
    object->Collect(components);
    for (Component* component : components) {
        // Tested right before the call, so a component that an earlier hook disabled is left out.
        if (Listens<Listener>(*component)) {
            CallGuarded(*component, [&] { (dynamic_cast<Listener&>(*component).*hook)(pointer); });
        }
    }
}

/// The topmost widget under a point, if it answers.
SceneObject* TargetAt(Vec2 pixel) {
    // A topmost hit that is not interactable gives null; the search does not go on to the widgets
    // behind it.
    const std::vector<PointerRouter::Hit> hits = PointerRouter::CastAll(pixel);
    return !hits.empty() && hits.front().isInteractable ? hits.front().object : nullptr;
}

}  // namespace

std::vector<PointerRouter::Hit> PointerRouter::CastAll(Vec2 pixel) {
    std::vector<Hit> hits;
    Canvas::ForEachVisible([&](SceneObject& object, const WidgetFrame& frame) {
        if (frame.takesPointer && frame.Covers(pixel) &&
            std::ranges::any_of(object.Components(), TakesPointer)) {
            hits.push_back({&object, frame.isInteractable});
        }
    });
    // The visit runs from back to front, so the last hit found is the topmost.
    std::ranges::reverse(hits);
    return hits;
}

float PointerRouter::DragThreshold() const {
    // At 2 pixels to a unit the usual threshold is 20 pixels.
    return _dragThreshold.value_or(kUsualDragThreshold * Screen::PixelsPerUnit());
}

void PointerRouter::Route() {
    const PointerInfo pointer{Pointer::Position(), Pointer::PressPosition()};
    if (Pointer::WentDown()) {
        Press(pointer);
    } else if (_isFollowing) {
        // A cancelled pointer has no target, so the hover ends and a release in this call cannot
        // click.
        const Ref<SceneObject> target =
            Pointer::WasCancelled() ? nullptr : TargetAt(pointer.position);
        Hover(target.Get(), pointer);
        Move(pointer);
        if (Pointer::WentUp()) {
            Release(pointer, target.Get());
        }
    }
}

void PointerRouter::Press(const PointerInfo& pointer) {
    _isFollowing = !CastAll(pointer.position).empty();
    if (!_isFollowing) {
        return;
    }
    // Claimed even if the topmost hit is not interactable, since that one still stops the press.
    Pointer::ClaimPress();
    SceneObject* target = TargetAt(pointer.position);
    // Looked up separately: for a button inside a scroll view, the button gets the press and the
    // view the drag.
    _pressed = Nearest<PressListener>(target);
    _dragged = Nearest<DragListener>(target);
    // Before the down, to keep the promised order.
    Hover(target, pointer);
    Tell(_pressed, &PressListener::OnPointerDown, pointer);
}

void PointerRouter::Move(const PointerInfo& pointer) {
    // Measured in a straight line from the press. With a threshold of 20, a distance of 20 is
    // still a press and 21 is a drag.
    if (_dragged && !_isDragging &&
        glm::distance(pointer.position, pointer.pressPosition) > DragThreshold()) {
        _isDragging = true;
        // Emptied before the listener hears of it, so that `Release` sends neither a second up nor
        // a click.
        Tell(std::exchange(_pressed, nullptr), &PressListener::OnPointerUp, pointer);
        Tell(_dragged, &DragListener::OnBeginDrag, {pointer.pressPosition, pointer.pressPosition});
    }
    // Also runs in the call that began the drag, which brings the listener from the press position
    // to the present one.
    if (_isDragging) {
        Tell(_dragged, &DragListener::OnDrag, pointer);
    }
}

void PointerRouter::Release(const PointerInfo& pointer, SceneObject* target) {
    _isFollowing = false;
    // Settled before the up is told, so that what a listener does to the hierarchy then cannot
    // change the answer. After a drag began, `_pressed` is null and the click reaches nobody.
    const bool isClick = Nearest<PressListener>(target) == _pressed.Get();
    Tell(_pressed, &PressListener::OnPointerUp, pointer);
    if (isClick) {
        Tell(_pressed, &PressListener::OnPointerClick, pointer);
    }
    if (std::exchange(_isDragging, false)) {
        Tell(_dragged, &DragListener::OnEndDrag, pointer);
    }
    Hover(nullptr, pointer);
}

// Compares the target and its ancestors with the previous chain. Going from one child of a panel
// to another, the first child hears exit, then the second hears enter, and the panel, being in
// both chains, hears nothing. A null target makes the whole old chain exit.
void PointerRouter::Hover(SceneObject* target, const PointerInfo& pointer) {
    std::vector<Ref<SceneObject>> hovered;
    for (SceneObject* object = target; object != nullptr; object = object->Parent()) {
        hovered.emplace_back(object);
    }
    const auto tellMissing = [&](const auto& objects, const auto& from, auto hook) {
        for (const Ref<SceneObject>& object : objects) {
            if (std::ranges::count(from, object) == 0) {
                Tell(object, hook, pointer);
            }
        }
    };
    tellMissing(_hovered, hovered, &HoverListener::OnPointerExit);
    tellMissing(hovered, _hovered, &HoverListener::OnPointerEnter);
    _hovered = std::move(hovered);
}

}  // namespace Engine
