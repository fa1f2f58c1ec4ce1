#pragma once

#include <array>
#include <optional>

#include "base/maths/rect.h"
#include "engine/scene/component.h"

namespace Engine {

/// The point or the span of its parent that a rectangle holds on to.
enum class Anchor {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Stretch,
    StretchX,
    StretchY,
    StretchTop,
    StretchBottom,
    StretchLeft,
    StretchRight,
    Column,  ///< the full height, and the middle 540 units of the width
};
BOOST_DESCRIBE_ENUM(Anchor, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft,
                    BottomRight, Stretch, StretchX, StretchY, StretchTop, StretchBottom,
                    StretchLeft, StretchRight, Column)

/// Places its object in the parent's rectangle, in reference units with y up. An object without one
/// fills its parent. The transform then moves, turns and scales it about the pivot.
class LayoutRect : public Component {
public:
    /// As laid out now, before any scaling.
    Vec2 Size() const;
    void SetSize(Vec2 newSize) { size += newSize - Size(); }

    /// In pixels, counter-clockwise from the lower left.
    std::array<Vec2, 4> ScreenCorners() const;

    /// Moves the object below another, and offsets its transform so that it stays where it shows.
    void SetParent(SceneObject& parent);

    /// The rectangle that it takes in a parent's.
    Rect PlaceIn(const Rect& parent) const;

    Anchor anchor = Anchor::Center;
    std::optional<Rect> anchors;  ///< in place of `anchor`: from 0 to 1 across the parent
    Vec2 pivot{0.5F};             ///< from 0 to 1 across itself
    Vec2 position{0};             ///< of the pivot, from the anchor
    Vec2 size{0};                 ///< added to the span that it stretches over
    Vec4 margin{0};               ///< taken off the left, bottom, right and top

    BOOST_DESCRIBE_CLASS(LayoutRect, (Component), (anchor, anchors, pivot, position, size, margin),
                         (), ())
};

}  // namespace Engine
