#pragma once

#include <filesystem>

#include "engine/assets/asset.h"

namespace Engine {

/// A GLSL file, which is compiled when something is first drawn with it.
class Shader : public Asset {
public:
    explicit Shader(std::filesystem::path file) : _file(std::move(file)) {}

    const std::filesystem::path& File() const { return _file; }

    /// Whether this device compiles it. With no window there is nothing to refuse it.
    bool IsSupported() const;

private:
    std::filesystem::path _file;

    BOOST_DESCRIBE_CLASS(Shader, (Asset), (), (), ())
};

}  // namespace Engine
