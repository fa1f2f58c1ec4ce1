/*
 * Places an object in the area that its parent gives it. `PlaceIn` does the arithmetic and is
 * called by `Canvas` while it builds frames; the other methods ask `Canvas::FrameOf` for the
 * finished frame. They therefore give current results for hidden objects too, at the cost of a
 * layout on each call.
 */
#include "engine/ui/layout_rect.h"

#include "engine/scene/scene_object.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

/// In the order of `Anchor`.
constexpr Rect kAnchors[] = {
    {{0.5F, 0.5F}, {0.5F, 0.5F}},  // Center
    {{0.5F, 1}, {0.5F, 1}},        // Top
    {{0.5F, 0}, {0.5F, 0}},        // Bottom
    {{0, 0.5F}, {0, 0.5F}},        // Left
    {{1, 0.5F}, {1, 0.5F}},        // Right
    {{0, 1}, {0, 1}},              // TopLeft
    {{1, 1}, {1, 1}},              // TopRight
    {{0, 0}, {0, 0}},              // BottomLeft
    {{1, 0}, {1, 0}},              // BottomRight
    {{0, 0}, {1, 1}},              // Stretch
    {{0, 0.5F}, {1, 0.5F}},        // StretchX
    {{0.5F, 0}, {0.5F, 1}},        // StretchY
    {{0, 1}, {1, 1}},              // StretchTop
    {{0, 0}, {1, 0}},              // StretchBottom
    {{0, 0}, {0, 1}},              // StretchLeft
    {{1, 0}, {1, 1}},              // StretchRight
    {{0.5F, 0}, {0.5F, 1}},        // Column
};

}  // namespace

Vec2 LayoutRect::Size() const {
    return Canvas::FrameOf(Owner()).rect.Size();
}

std::array<Vec2, 4> LayoutRect::ScreenCorners() const {
    const WidgetFrame frame = Canvas::FrameOf(Owner());
    std::array<Vec2, 4> corners = frame.rect.Corners();
    for (Vec2& corner : corners) {
        corner = frame.ToPixels(corner);
    }
    return corners;
}

void LayoutRect::SetParent(SceneObject& parent) {
    // The origin of a frame is the object's pivot, so this is where the pivot lies on the screen.
    const Vec2 before = Canvas::FrameOf(Owner()).ToPixels({0, 0});
    Owner().SetParent(&parent, Keep::LocalPlacement);
    const Vec2 after = Canvas::FrameOf(Owner()).ToPixels({0, 0});

    const WidgetFrame outer = Canvas::FrameOf(parent);
    // When the new parent's frame cannot turn pixels back into a point, the object just keeps its
    // local placement.
    if (const std::optional<Vec2> wanted = outer.FromPixels(before)) {
        Transform& transform = GetTransform();
        // Shifts by the difference in the new parent's units, as the local position is applied in
        // its frame. Only the pivot's place is restored; rotation and scale stay local.
        transform.SetLocalPosition(transform.LocalPosition() +
                                   Vec3(*wanted - *outer.FromPixels(after), 0));
    }
}

Rect LayoutRect::PlaceIn(const Rect& parent) const {
    const Rect held = anchors.value_or(kAnchors[static_cast<int>(anchor)]);
    // A column is as wide as the reference area plus `size.x`: -40 gives 500 units in a window of
    // any width.
    const Vec2 extra = size + Vec2(anchor == Anchor::Column ? Screen::kReferenceSize.x : 0, 0);
    const Vec2 origin = parent.min + position;
    // The pivot divides the extra size between the sides. In a parent from 0 to 540, a centred
    // width of 100 with a pivot of 0.5 runs from 220 to 320, while a stretched one with no size
    // and margins of 10 runs from 10 to 530.
    return {
        origin + held.min * parent.Size() - extra * pivot + Vec2(margin[0], margin[1]),
        origin + held.max * parent.Size() + extra * (1.0F - pivot) - Vec2(margin[2], margin[3])};
}

}  // namespace Engine
