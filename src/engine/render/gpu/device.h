#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/maths/rect.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/texture.h"

namespace Engine::Gpu {

/// How a draw meets what is on the surface already. Shaders give colours multiplied by opacity.
struct DrawState {
    bool blends = true;
    bool testsDepth = false;
    bool writesDepth = false;
    bool hidesBackFaces = false;

    /// When not zero, it is left on every pixel drawn, until the surface is cleared.
    std::uint8_t stamp = 0;
    bool avoidsStamp = false;  ///< leaves alone the pixels that bear the stamp already

    bool operator==(const DrawState&) const = default;
};

/// The GL context that is current on this thread, which must outlive the device.
class Device {
public:
    explicit Device(std::filesystem::path shadersFolder);

    /// What every object made on this device is given.
    Lifetime Life() const { return _life; }

    /// The program of a source, compiled on first use; the name is for errors. A line
    /// `#include "file"` stands for a file of the shaders folder.
    const Program& Compile(const std::string& name, const std::string& source);
    const Program& ProgramOf(const std::string& file);

    /// One white pixel, to stand in for a texture that is missing.
    const Texture& White() const { return _white; }

    void SetState(const DrawState& state);

    /// Keeps drawing inside a rectangle of pixels, until a surface is bound.
    void SetClip(const std::optional<Rect>& clip);

    /// Waits until all that was asked for is drawn.
    static void Finish();

private:
    std::string WithIncludes(const std::string& source, int depth) const;

    std::shared_ptr<const void> _life = std::make_shared<char>();
    std::filesystem::path _shadersFolder;
    std::map<std::string, Program> _programs;  ///< by source
    Texture _white;
};

}  // namespace Engine::Gpu
