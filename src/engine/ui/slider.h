#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Image;

/// Shows a value from 0 to 1 as the filled part of an image.
class Slider : public Component {
public:
    float Value() const { return _value; }
    /// Clamped.
    void SetValue(float value);

    void OnFieldsChanged() override { SetValue(_value); }

private:
    void OnEnable() override { SetValue(_value); }

    float _value = 0;
    Ref<Image> _fill;

    BOOST_DESCRIBE_CLASS(Slider, (Component), (SetValue), (), (_value, _fill))
};

}  // namespace Engine
