/*
 * Folds a group's opacity and input switches into the inherited frame; they only multiply down or
 * switch off, so a nested group cannot undo an outer one.
 */
#include "engine/ui/widget_group.h"

#include "base/maths/interpolation.h"

namespace Engine {

void WidgetGroup::SetShown(bool shown) {
    opacity = shown ? 1 : 0;
    interactable = shown;
    blocksInput = shown;
}

void WidgetGroup::Adjust(WidgetFrame& frame) const {
    frame.tint.a *= Math::Clamp01(opacity);
    frame.isInteractable &= interactable;
    frame.takesPointer &= blocksInput;
}

}  // namespace Engine
