#pragma once

#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"

namespace Graphic {

/// A camera effect that draws the picture through one shader. The shaders that go with the kit's
/// effects are in assets/shaders/effects, and their places run from 0 to 1 across the screen.
class ShaderEffect : public Engine::ImageEffect {
public:
    void OnRenderImage(const Engine::RenderTarget& source,
                       Engine::RenderTarget& destination) final {
        SetProperties();
        destination.Blit(source, material.get());
    }

    std::shared_ptr<Engine::Shader> shader;
    std::shared_ptr<Engine::Material> material;  ///< its own, made from the shader

protected:
    void OnCreate() override { material = std::make_shared<Engine::Material>(shader); }

    /// Hands the fields to the material, once for each frame that is drawn.
    virtual void SetProperties() = 0;

    void SetVector(const std::string& property, Vec2 value) const {
        material->SetVector(property, {value, 0, 0});
    }

    BOOST_DESCRIBE_CLASS(ShaderEffect, (ImageEffect), (shader), (), ())
};

}  // namespace Graphic
