/*
 * Changes the frame of its object to show the button's state, and passes taps on to `onClick`
 * while it is interactable.
 */
#include "engine/ui/button.h"

namespace Engine {
namespace {

constexpr float kDisabledSaturation = 0.1F;

}  // namespace

void Button::Adjust(WidgetFrame& frame) const {
    if (!interactable) {
        frame.tint = frame.tint * disabledTint;
        frame.saturation = kDisabledSaturation;
    } else if (IsPressed()) {
        frame.tint = frame.tint * pressedTint;
        frame.toPixels = glm::scale(frame.toPixels, Vec3(pressedScale));
        // The inverse of the shrinking, about 1.064 for 0.94, so that the two multiply to 1.
        frame.reach = 1 / pressedScale;
    }
}

void Button::OnPointerClick(const PointerInfo& /*pointer*/) {
    if (interactable) {
        onClick.Invoke();
    }
}

}  // namespace Engine
