#include "engine/render/gpu/device.h"

#include <fstream>

#include <GLES3/gl3.h>

#include "base/text/strings.h"

namespace Engine::Gpu {
namespace {

constexpr int kDeepestInclude = 4;
constexpr float kLargestSurface = 32768;  ///< pixels

void Switch(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

}  // namespace

Device::Device(std::filesystem::path shadersFolder) : _shadersFolder(std::move(shadersFolder)), _white(Life(), Platform::Image({1, 1}, Platform::Pixel::From({}))) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // The world is left-handed, which turns outward faces clockwise on the screen.
    glFrontFace(GL_CW);
}

const Program& Device::ProgramOf(const std::filesystem::path& file) {
    if (const auto found = _programs.find(file.native()); found != _programs.end()) {
        return found->second;
    }
    const std::string name = (_shadersFolder / file).string();
    return _programs.try_emplace(file.native(), Life(), name, SourceOf(file, 0)).first->second;
}

void Device::SetState(const DrawState& state) {
    Switch(GL_BLEND, state.blends);
    Switch(GL_DEPTH_TEST, state.testsDepth);
    Switch(GL_CULL_FACE, state.hidesBackFaces);
    glDepthMask(state.writesDepth ? GL_TRUE : GL_FALSE);
    Switch(GL_STENCIL_TEST, state.stamp != 0);
    glStencilFunc(state.avoidsStamp ? GL_NOTEQUAL : GL_ALWAYS, state.stamp, 0xFF);
}

void Device::SetClip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        const PixelSize min = glm::round(glm::clamp(clip->min, 0.0F, kLargestSurface));
        const PixelSize max = glm::round(glm::clamp(clip->max, 0.0F, kLargestSurface));
        const PixelSize size = glm::max(max - min, 0);
        glScissor(min.x, min.y, size.x, size.y);
    }
}

void Device::Finish() {
    glFinish();
}

std::string Device::SourceOf(const std::filesystem::path& file, int depth) const {
    std::ifstream stream(_shadersFolder / file);
    if (!stream || depth > kDeepestInclude) {
        return "#error cannot read " + file.string() + "\n";
    }
    std::string source;
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        if (line.starts_with("#include \"")) {
            source += "#line 1\n" + SourceOf(Strings::Split(line, '"')[1], depth + 1);
            source += "#line " + std::to_string(number + 1) + "\n";
        } else {
            source += line + "\n";
        }
    }
    return source;
}

}  // namespace Engine::Gpu
