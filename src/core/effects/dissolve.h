#pragma once

#include "core/effects/shader_effect.h"

/// Eats the picture away into a colour, from the darkest parts of a mask to the lightest.
class Dissolve final : public Graphic::ShaderEffect {
public:
    float Progress = 0;  ///< from untouched at 0 to gone at 1
    float Gradient = 1;  ///< the softness of the edge
    Vec2 Offset{0};      ///< of the mask; it follows the camera
    Vec2 Scale{1};
    std::shared_ptr<Engine::Texture> DissolveMask;
    Color DissolveColor{0, 0, 0, 0};
    float PerspectiveFactor = 1;  ///< of the offset, for each world unit

private:
    void SetProperties() override {
        Offset = Vec2(Position()) * PerspectiveFactor;
        material->SetFloat("_Gradient", Gradient);
        material->SetFloat("_Progress", Progress);
        SetVector("_Offset", Offset);
        SetVector("_Scale", Scale);
        material->SetTexture("_Mask", DissolveMask);
        material->SetColor("_DissolveColor", DissolveColor);
    }

    BOOST_DESCRIBE_CLASS(Dissolve, (Graphic::ShaderEffect),
                         (Progress, Gradient, Offset, Scale, DissolveMask, DissolveColor,
                          PerspectiveFactor),
                         (), ())
};
