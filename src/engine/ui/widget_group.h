#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"

namespace Engine {

/// Fades its object and all below it, and switches their input, together. At no opacity they are
/// neither drawn nor pressed.
class WidgetGroup : public Component, public Widget {
public:
    /// Opacity 1 and input on, or opacity 0 and input off.
    void SetShown(bool shown);
    bool IsShown() const { return opacity > 0; }

    void Adjust(WidgetFrame& frame) const override;

    float opacity = 1;
    bool interactable = true;  ///< when false its widgets stop presses, but do not answer them
    bool blocksInput = true;   ///< when false presses pass through its widgets

    BOOST_DESCRIBE_CLASS(WidgetGroup, (Component), (opacity, interactable, blocksInput, SetShown),
                         (), ())
};

}  // namespace Engine
