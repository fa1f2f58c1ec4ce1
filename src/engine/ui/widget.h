#pragma once

#include <optional>

#include "base/maths/color.h"
#include "base/maths/rect.h"

namespace Engine {

class DrawList;

/// Where an object of a canvas is on the screen, and what it inherits from its ancestors.
struct WidgetFrame {
    Vec2 ToPixels(Vec2 point) const { return toPixels * Vec4(point, 0, 1); }
    /// None when the object is scaled to nothing.
    std::optional<Vec2> FromPixels(Vec2 pixel) const;

    /// The upright rectangle of pixels around it.
    Rect Bounds() const;
    /// Whether a pixel is inside both the rectangle and the clip.
    bool Covers(Vec2 pixel) const;

    /// A colour as it shows here.
    Color Shade(Color color) const;
    bool IsVisible() const { return tint.a > 0; }

    Rect rect;        ///< in its own units, with the pivot at zero
    float reach = 1;  ///< scales the rectangle for the pointer; not inherited
    Mat4 toPixels{1};
    std::optional<Rect> clip;  ///< pixels
    Color tint;
    float saturation = 1;
    bool isInteractable = true;
    bool takesPointer = true;
};

/// A component with a part to play on a canvas. Frames are worked out from the hierarchy whenever
/// they are needed, so no change to a field or a parent has to be announced.
class Widget {
public:
    /// Changes the frame of its object, and so of the descendants.
    virtual void Adjust(WidgetFrame& /*frame*/) const {}

    /// Draws in the frame's own units. Parents are painted before their children.
    virtual void Paint(DrawList& /*list*/, const WidgetFrame& /*frame*/) const {}

    /// Whether its rectangle stops a press even though nothing listens there.
    virtual bool BlocksInput() const { return false; }

protected:
    ~Widget() = default;
};

}  // namespace Engine
