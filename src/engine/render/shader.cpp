#include "engine/render/shader.h"

#include "engine/render/renderer.h"

namespace Engine {

bool Shader::IsSupported() const {
    Renderer* renderer = Renderer::Find();
    return renderer == nullptr || renderer->Device().ProgramOf(_file).IsValid();
}

}  // namespace Engine
