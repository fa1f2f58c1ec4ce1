#pragma once

#include "core/effects/shader_effect.h"

namespace Graphic {

/// Warps the picture by a mask, whose red and green push sideways and upwards from a neutral grey.
class Deform final : public ShaderEffect {
public:
    float Progress = 0;  ///< from 0 to 1
    float Force = 0;     ///< the strongest push, as a share of the screen
    float Gradient = 1;  ///< above 1, it spares what the mask pushes only a little
    Vec2 Offset{0};
    Vec2 Scale{1};
    std::shared_ptr<Engine::Texture> Mask;

private:
    void SetProperties() override {
        material->SetFloat("_Gradient", Gradient);
        material->SetFloat("_Force", Force);
        material->SetFloat("_Progress", Progress);
        SetVector("_Offset", Offset);
        SetVector("_Scale", Scale);
        material->SetTexture("_DeformTexture", Mask);
    }

    BOOST_DESCRIBE_CLASS(Deform, (ShaderEffect), (Progress, Force, Gradient, Offset, Scale, Mask),
                         (), ())
};

}  // namespace Graphic
