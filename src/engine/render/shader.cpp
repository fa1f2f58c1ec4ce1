/*
 * Compiles a shader's source through the device under the asset's name, and tests support by doing
 * so on the current renderer's device.
 */
#include "engine/render/shader.h"

#include "engine/render/renderer.h"

namespace Engine {

bool Shader::IsSupported() const {
    Renderer* renderer = Renderer::Find();
    return renderer == nullptr || ProgramOn(renderer->Device()).IsValid();
}

const Gpu::Program& Shader::ProgramOn(Gpu::Device& device) const {
    return device.Compile(Name() + ".glsl", _source);
}

}  // namespace Engine
