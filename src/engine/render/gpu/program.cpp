/*
 * Compiles one source into a linked GL program and sends values to its uniforms by name. The
 * constructor builds both stages, links them and, on success, records each active uniform in a map
 * that the setters search. GL writes uniforms to the program in use, so Use must come before any
 * Set.
 */
#include "engine/render/gpu/program.h"

#include <array>

#include <GLES3/gl3.h>

#include "base/log.h"
#include "base/text/strings.h"
#include "engine/render/gpu/texture.h"

namespace Engine::Gpu {
namespace {

using Text = std::array<char, 512>;

/// Returns what the compiler has against the stage, if anything.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const std::string text =
        fmt::format("#version 300 es\n#define {}\nprecision highp float;\n#line 1\n{}",
                    stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // Starts zeroed, so a stage that compiles returns an empty string. A longer log is cut to 511
    // characters and its terminator.
    Text complaint{};
    if (isCompiled == GL_FALSE) {
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
    return complaint.data();
}

}  // namespace

Program::Program(const Lifetime& lifetime, const std::string& name, const std::string& source)
    : _handle(lifetime, glCreateProgram(),
              [](int, const unsigned* program) { glDeleteProgram(*program); }) {
    std::string complaints = AttachStage(_handle.Name(), GL_VERTEX_SHADER, source);
    complaints += AttachStage(_handle.Name(), GL_FRAGMENT_SHADER, source);
    glLinkProgram(_handle.Name());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_handle.Name(), GL_LINK_STATUS, &isLinked);
    // Must be settled before ListUniforms, whose call to Use would otherwise bind program 0.
    _isValid = isLinked == GL_TRUE;
    if (_isValid) {
        ListUniforms();
        return;
    }
    Text complaint{};
    glGetProgramInfoLog(_handle.Name(), complaint.size(), nullptr, complaint.data());
    Log::Error("{}: {}", name, Strings::Split(complaints + complaint.data(), '\n').front());
}

void Program::Use() const {
    glUseProgram(_isValid ? _handle.Name() : 0);
}

void Program::Set(const std::string& uniform, Vec4 value) const {
    const Uniform* found = Find(uniform);
    // The type declared in the shader picks the call. An unknown name becomes GL_NONE and, like a
    // type not listed here, sends nothing.
    switch (found != nullptr ? found->type : GL_NONE) {
        case GL_FLOAT:
            return glUniform1fv(found->location, 1, &value.x);
        case GL_FLOAT_VEC2:
            return glUniform2fv(found->location, 1, &value.x);
        case GL_FLOAT_VEC3:
            return glUniform3fv(found->location, 1, &value.x);
        case GL_FLOAT_VEC4:
            return glUniform4fv(found->location, 1, &value.x);
        default:
            return;
    }
}

void Program::Set(const std::string& uniform, const Mat4& value) const {
    if (const Uniform* found = Find(uniform)) {
        glUniformMatrix4fv(found->location, 1, GL_FALSE, &value[0].x);
    }
}

void Program::Set(const std::string& uniform, const Texture& texture) const {
    // Only the texture is bound here; the sampler was pointed at its unit in ListUniforms.
    if (const Uniform* found = Find(uniform); found != nullptr && found->type == GL_SAMPLER_2D) {
        texture.Bind(found->unit);
    }
}

void Program::ListUniforms() {
    // The sampler units are set below with glUniform1i, which needs the program in use.
    // Constructing a valid program therefore leaves it current.
    Use();
    GLint count = 0;
    glGetProgramiv(_handle.Name(), GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        Text name{};
        GLint length = 0;
        Uniform uniform;
        glGetActiveUniform(_handle.Name(), index, name.size(), nullptr, &length, &uniform.type,
                           name.data());
        uniform.location = glGetUniformLocation(_handle.Name(), name.data());
        if (uniform.type == GL_SAMPLER_2D) {
            // Units count up from 0 over the samplers alone: in a shader with a float and two
            // sampler2D, the samplers get 0 and 1.
            uniform.unit = nextUnit++;
            glUniform1i(uniform.location, uniform.unit);
        }
        _uniforms[name.data()] = uniform;
    }
}

const Program::Uniform* Program::Find(const std::string& name) const {
    const auto found = _uniforms.find(name);
    return found == _uniforms.end() ? nullptr : &found->second;
}

}  // namespace Engine::Gpu
