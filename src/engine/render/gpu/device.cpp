/*
 * Owns the compiled shader programs and sets the OpenGL state for drawing. Programs are built on
 * first request from source whose includes are expanded here, then kept by that source. The
 * constructor fixes what holds for all draws, while SetState and SetClip change the rest.
 */
#include "engine/render/gpu/device.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "base/text/strings.h"
#include "platform/files.h"

namespace Engine::Gpu {
namespace {

// Ends the expansion when files include each other in a circle.
constexpr int kDeepestInclude = 4;
constexpr float kLargestSurface = 32768;  ///< pixels

void Switch(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

}  // namespace

Device::Device(std::filesystem::path shadersFolder)
    : _shadersFolder(std::move(shadersFolder)),
      _white(Life(), Platform::Image({1, 1}, Platform::Pixel::From({}))) {
    // Expects colours already multiplied by their alpha, so shaders must output them that way.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // The world is left-handed, which turns outward faces clockwise on the screen.
    glFrontFace(GL_CW);
}

// The key is the source before its includes are expanded. Equal sources share one program, under
// the name that came first, and later edits to included files have no effect on it.
const Program& Device::Compile(const std::string& name, const std::string& source) {
    if (const auto found = _programs.find(source); found != _programs.end()) {
        return found->second;
    }
    return _programs.try_emplace(source, Life(), name, WithIncludes(source, 0)).first->second;
}

const Program& Device::ProgramOf(const std::string& file) {
    return Compile(file, "#include \"" + file + '"');
}

void Device::SetState(const DrawState& state) {
    Switch(GL_BLEND, state.blends);
    Switch(GL_DEPTH_TEST, state.testsDepth);
    Switch(GL_CULL_FACE, state.hidesBackFaces);
    glDepthMask(state.writesDepth ? GL_TRUE : GL_FALSE);
    Switch(GL_STENCIL_TEST, state.stamp != 0);
    // With avoidsStamp, pixels that already hold the stamp are skipped. As drawing replaces the
    // stencil value with the stamp, overlapping parts with one stamp cover a pixel once.
    glStencilFunc(state.avoidsStamp ? GL_NOTEQUAL : GL_ALWAYS, state.stamp, 0xFF);
}

void Device::SetClip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        // Clamped before rounding to whole pixels, so that huge bounds fit an integer. From 10.4
        // to 20.6 becomes 10 to 21, a size of 11.
        const PixelSize min = glm::round(glm::clamp(clip->min, 0.0F, kLargestSurface));
        const PixelSize max = glm::round(glm::clamp(clip->max, 0.0F, kLargestSurface));
        // Clips that don't overlap would give a negative size, which glScissor rejects, keeping
        // the old box.
        const PixelSize size = glm::max(max - min, 0);
        glScissor(min.x, min.y, size.x, size.y);
    }
}

void Device::Finish() {
    glFinish();
}

std::string Device::WithIncludes(const std::string& source, int depth) const {
    std::string whole;
    int number = 0;
    for (const std::string& line : Strings::Split(source, '\n')) {
        ++number;
        // Only a directive at the very start of a line, with one space before the quote, is
        // expanded.
        if (!line.starts_with("#include \"")) {
            whole += line + '\n';
            continue;
        }
        const std::string file = Strings::Split(line, '"')[1];
        const std::optional<std::string> included = Platform::TryReadFile(_shadersFolder / file);
        whole += included && depth < kDeepestInclude
                     ? fmt::format("#line 1\n{}#line {}\n", WithIncludes(*included, depth + 1),
                                   number + 1)
                     : fmt::format("#error cannot include {}\n", file);
    }
    return whole;
}

}  // namespace Engine::Gpu
