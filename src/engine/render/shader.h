#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Engine {

namespace Gpu {
class Device;
class Program;
}  // namespace Gpu

/// A GLSL file, which is compiled when something is first drawn with it.
class Shader : public Asset {
public:
    std::vector<std::string_view> ImportedExtensions() const override { return {".glsl"}; }
    void Import(std::string_view /*extension*/, const std::string& bytes) override {
        _source = bytes;
    }

    /// Whether this device compiles it. With no window there is nothing to refuse it.
    bool IsSupported() const;

    const Gpu::Program& ProgramOn(Gpu::Device& device) const;

private:
    std::string _source;

    BOOST_DESCRIBE_CLASS(Shader, (Asset), (), (), ())
};

}  // namespace Engine
