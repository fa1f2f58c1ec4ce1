#pragma once

#include "base/maths/vectors.h"

/// A component that implements one of these makes its object's rectangle take the pointer, and is
/// told, while enabled, about presses on that object and its descendants. Like a finger, the
/// pointer is nowhere while it is up. One press tells in this order: enter, down, up, then either
/// click or begin drag, drag and end drag, and last exit.
namespace Engine {

/// Pixels from the lower left corner.
struct PointerInfo {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

/// Hears the pointer come and go during a press that began on any widget.
class HoverListener {
public:
    virtual void OnPointerEnter(const PointerInfo& /*pointer*/) {}
    virtual void OnPointerExit(const PointerInfo& /*pointer*/) {}

protected:
    ~HoverListener() = default;
};

/// The nearest object with one of these, from the pressed widget upwards, gets the press.
class PressListener {
public:
    virtual void OnPointerDown(const PointerInfo& /*pointer*/) {}
    /// On release anywhere, or as soon as the press becomes a drag.
    virtual void OnPointerUp(const PointerInfo& /*pointer*/) {}
    /// On release over the same object, unless the press became a drag.
    virtual void OnPointerClick(const PointerInfo& /*pointer*/) {}

protected:
    ~PressListener() = default;
};

/// The nearest object with one of these gets a press that moves past the drag threshold.
class DragListener {
public:
    /// With the position of the press itself, so that a flick is measured in full.
    virtual void OnBeginDrag(const PointerInfo& /*pointer*/) {}
    virtual void OnDrag(const PointerInfo& /*pointer*/) {}
    virtual void OnEndDrag(const PointerInfo& /*pointer*/) {}

protected:
    ~DragListener() = default;
};

}  // namespace Engine
