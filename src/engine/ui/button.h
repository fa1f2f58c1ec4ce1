#pragma once

#include "engine/scene/component.h"
#include "engine/scene/method_call.h"
#include "engine/ui/pointer_listeners.h"
#include "engine/ui/widget.h"

namespace Engine {

/// Makes its rectangle answer taps. It draws nothing itself, but shrinks and darkens its object
/// while held, and greys it while it is not interactable.
class Button : public Component, public Widget, public PressListener, public HoverListener {
public:
    void SetInteractable(bool value) { interactable = value; }

    /// Held, with the pointer still over it.
    bool IsPressed() const { return interactable && _isHeld && _isHovered; }

    void Adjust(WidgetFrame& frame) const override;

    WiredEvent<> onClick;
    bool interactable = true;
    float pressedScale = 0.94F;
    Color pressedTint{0.92F, 0.92F, 0.92F};
    Color disabledTint{1, 1, 1};

private:
    void OnDisable() override { _isHeld = _isHovered = false; }
    void OnPointerEnter(const PointerInfo& /*pointer*/) override { _isHovered = true; }
    void OnPointerExit(const PointerInfo& /*pointer*/) override { _isHovered = false; }
    void OnPointerDown(const PointerInfo& /*pointer*/) override { _isHeld = true; }
    void OnPointerUp(const PointerInfo& /*pointer*/) override { _isHeld = false; }
    void OnPointerClick(const PointerInfo& pointer) override;

    bool _isHeld = false;
    bool _isHovered = false;

    BOOST_DESCRIBE_CLASS(Button, (Component),
                         (onClick, interactable, pressedScale, pressedTint, disabledTint,
                          SetInteractable),
                         (), ())
};

}  // namespace Engine
