#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/maths/color.h"
#include "base/ordered_map.h"
#include "engine/assets/asset.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

/// How a surface looks. It has two tones: `color` where it faces the light, and `shadeColor`
/// elsewhere. A colour that is not opaque makes the surface transparent.
class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Shader> withShader) : shader(std::move(withShader)) {}

    /// A material of the same looks and another name, to be changed on its own.
    std::shared_ptr<Material> Copy(std::string name) const;

    /// The second tone: `shadeColor`, or else `color` darkened and cooled.
    Color Shade() const;

    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    void SetVector(const std::string& property, Vec4 value) { vectors[property] = value; }
    void SetColor(const std::string& property, Color value) { colors[property] = value; }
    void SetTexture(const std::string& property, std::shared_ptr<Texture> value) {
        textures[property] = std::move(value);
    }

    /// Hands the shader properties to the program in use. A texture that is unset reads as white.
    void Apply(const Gpu::Program& program, const Gpu::Device& device) const;

    Color color;
    std::optional<Color> shadeColor;
    bool unlit = false;
    Vec3 light{-0.2F, 0, -1};  ///< towards the light, in the world
    float lightAngle = 60;     ///< degrees that a surface may turn from the light and stay lit

    std::shared_ptr<Texture> texture;  ///< multiplies the colour, which is then unlit
    std::shared_ptr<Shader> shader;    ///< in place of the two tones

    // The shader's properties, by the names of its uniforms.
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Vec4> vectors;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, std::shared_ptr<Texture>> textures;

    BOOST_DESCRIBE_CLASS(Material, (Asset),
                         (color, shadeColor, unlit, light, lightAngle, texture, shader, floats,
                          vectors, colors, textures),
                         (), ())
};

}  // namespace Engine
