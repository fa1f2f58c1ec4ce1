/*
 * Scrolls by changing the local position of the content's transform. `_grip` decides who moves it:
 * while it is set, `OnDrag` does, and once it is empty, `LateUpdate` coasts or springs back with
 * the `_velocity` that the drag left. Both measure against `RestNear`, which gives an offset back
 * unchanged while it lies within the ends.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "base/maths/interpolation.h"
#include "engine/scene/scene_object.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr float kCoastTime = 0.35F;     ///< real seconds in which the speed falls to about a third
constexpr float kRestDistance = 0.05F;  ///< reference units
constexpr float kRestSpeed = 1;         ///< reference units a second

}  // namespace

void ScrollView::LateUpdate() {
    if (_grip || !content) {
        return;
    }
    const float seconds = Time::UnscaledDelta();
    Vec2 offset = Offset();
    const Vec2 rest = RestNear(offset);
    // Within the ends the distance is zero, so there the speed alone decides when the coasting
    // stops.
    if (glm::distance(offset, rest) < kRestDistance && glm::length(_velocity) < kRestSpeed) {
        _velocity = Vec2(0);
        return SetOffset(rest);
    }
    // The axes are independent: one may spring back while the other still coasts.
    for (int axis = 0; axis < 2; ++axis) {
        if (offset[axis] != rest[axis]) {
            offset[axis] =
                Math::SmoothDamp(offset[axis], rest[axis], _velocity[axis], springTime, seconds);
        } else {
            // Exponential, so the loss of speed does not depend on the frame rate: after 0.35
            // seconds about 37% is left.
            _velocity[axis] *= std::exp(-seconds / kCoastTime);
            offset[axis] += _velocity[axis] * seconds;
        }
    }
    SetOffset(offset);
}

void ScrollView::OnBeginDrag(const PointerInfo& /*pointer*/) {
    if (content) {
        _grip = Offset();
        _velocity = Vec2(0);
    }
}

void ScrollView::OnDrag(const PointerInfo& pointer) {
    const WidgetFrame view = Canvas::FrameOf(Owner());
    const std::optional<Vec2> from = view.FromPixels(pointer.pressPosition);
    if (!_grip || !content || !from) {
        return;
    }
    // The flags become 0 or 1, which cancels the pull along a locked axis.
    const Vec2 pull = (*view.FromPixels(pointer.position) - *from) * Vec2(horizontal, vertical);
    const Vec2 wanted = *_grip + pull;
    const Vec2 rest = RestNear(wanted);
    const Vec2 overshootAtGrip = *_grip - RestNear(*_grip);
    // With `give` at 0.7, pulling 100 units past an end shows 70. The overshoot at the grip is
    // blended in so that content caught 30 units out stays at 30 until the pointer moves.
    const Vec2 offset = rest + glm::mix(overshootAtGrip, wanted - rest, give);
    // Only movement within the ends carries on after the release.
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
        // Must come before `SetOffset`, because it reads the previous offset. Against an end the
        // rest stands still, so the speed halves with each call.
        _velocity = glm::mix(_velocity, (rest - RestNear(Offset())) / seconds, 0.5F);
    }
    SetOffset(offset);
}

Vec2 ScrollView::Offset() const {
    return content->GetTransform().LocalPosition();
}

void ScrollView::SetOffset(Vec2 offset) {
    if (offset != Offset()) {
        content->GetTransform().SetLocalPosition(Vec3(offset, 0));
    }
}

Vec2 ScrollView::RestNear(Vec2 offset) const {
    const Rect view = Canvas::FrameOf(Owner()).rect;
    const Rect place = content->PlaceIn(view);
    // Content that is smaller than the view rests at the same point of both: its pivot.
    const Vec2 slack = glm::max(view.Size() - place.Size(), 0.0F);
    // On one axis, a view from 0 to 100 with content placed from 0 to 300 allows offsets from -200
    // to 0. Content from 0 to 60 with its pivot at 0.5 has a slack of 40, and both limits become
    // 20.
    const Vec2 highest = view.min - place.min + slack * content->pivot;
    const Vec2 lowest = highest - glm::max(place.Size() - view.Size(), 0.0F);
    // An axis that does not scroll keeps its offset.
    return glm::mix(offset, glm::clamp(offset, lowest, highest), glm::bvec2(horizontal, vertical));
}

}  // namespace Engine
