#pragma once

#include <map>
#include <string>

#include "base/maths/vectors.h"
#include "engine/render/gpu/handle.h"

namespace Engine::Gpu {

class Texture;

/// A compiled shader. Its one source holds both stages, between `#ifdef VERTEX` and
/// `#ifdef FRAGMENT`.
class Program {
public:
    /// A source that does not compile logs one error line under the name, and is not valid.
    Program(const Lifetime& lifetime, const std::string& name, const std::string& source);

    bool IsValid() const { return _isValid; }

    /// Draws with this program from now on. Uniforms are set after this.
    void Use() const;

    /// A uniform that the shader lacks is ignored; a float, vec2 or vec3 takes the first
    /// components.
    void Set(const std::string& uniform, Vec4 value) const;
    void Set(const std::string& uniform, const Mat4& value) const;

    /// Each sampler of the shader has a texture unit of its own.
    void Set(const std::string& uniform, const Texture& texture) const;

private:
    struct Uniform {
        int location = -1;
        unsigned type = 0;
        int unit = 0;
    };

    void ListUniforms();
    const Uniform* Find(const std::string& name) const;

    Handle _handle;
    bool _isValid = false;
    std::map<std::string, Uniform> _uniforms;
};

}  // namespace Engine::Gpu
