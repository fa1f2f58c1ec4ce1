#pragma once

#include "core/effects/shader_effect.h"

namespace Graphic {

/// A ring that ripples outwards through the picture. Lengths are in heights of the screen.
class ShockWave final : public ShaderEffect {
public:
    float Progress = 0;  ///< the ring's radius; it has faded at 1
    float WaveWidth = 0.1F;
    float Force = 0.1F;
    Vec2 Origin{0};

private:
    void SetProperties() override {
        material->SetFloat("_Progress", Progress);
        material->SetFloat("_Width", WaveWidth);
        material->SetFloat("_Force", Force);
        SetVector("_Origin", Origin);
    }

    BOOST_DESCRIBE_CLASS(ShockWave, (ShaderEffect), (Progress, WaveWidth, Force, Origin), (), ())
};

}  // namespace Graphic
