#pragma once

#include "engine/scene/component.h"
#include "engine/scene/method_call.h"
#include "engine/ui/pointer_listeners.h"
#include "engine/ui/widget.h"

namespace Engine {

/// A switch that a tap flips. It draws its own track and knob over its rectangle.
class Toggle : public Component, public Widget, public PressListener {
public:
    /// Raises `onValueChanged` when that is a change; writing `isOn` does not.
    void SetOn(bool on);

    void Paint(DrawList& list, const WidgetFrame& frame) const override;

    bool isOn = false;
    WiredEvent<bool> onValueChanged;
    Color onColor{0.18F, 0.8F, 0.49F};
    Color offColor{0.67F, 0.7F, 0.78F};
    Color knobColor;

private:
    void OnEnable() override { _travel = isOn ? 1 : 0; }
    void Update() override;
    void OnPointerClick(const PointerInfo& /*pointer*/) override { SetOn(!isOn); }

    float _travel = 0;  ///< of the knob, from 0 at off to 1 at on

    BOOST_DESCRIBE_CLASS(Toggle, (Component),
                         (isOn, onValueChanged, onColor, offColor, knobColor, SetOn), (), ())
};

}  // namespace Engine
