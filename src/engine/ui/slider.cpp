/*
 * Clamps a value and, while enabled, writes it to the fill image; a value set while disabled is
 * shown once `OnEnable` sets it again.
 */
#include "engine/ui/slider.h"

#include "base/maths/interpolation.h"
#include "engine/ui/image.h"

namespace Engine {

void Slider::SetValue(float value) {
    _value = Math::Clamp01(value);
    if (_fill && IsActiveAndEnabled()) {
        _fill->fillAmount = _value;
    }
}

}  // namespace Engine
