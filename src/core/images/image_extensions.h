#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/maths/color.h"
#include "base/maths/rect.h"
#include "core/images/rescale_mode.h"

namespace Engine {
class RenderTarget;
class Sprite;
class Texture;
}  // namespace Engine

namespace Pelkor::Tools::Extensions {

/// For textures, sprites and render targets, on the main thread. A missing one gives null.
class ImageExtensions {
public:
    using Texture = std::shared_ptr<Engine::Texture>;
    using Sprite = std::shared_ptr<Engine::Sprite>;

    static constexpr Vec2 PIVOT{0.5F, 0.5F};

    /// Resizes the texture in place, which blanks it: its pixels are not resampled.
    static Texture Rescale(const Texture& texture, int width, int height, RESCALE_MODE fit);
    /// The same for the sprite's texture; the new sprite spans the whole box.
    static Sprite Rescale(const Sprite& sprite, int width, int height, RESCALE_MODE fit);

    /// As a PNG file. Throws when it cannot be encoded.
    static std::string GetBytes(const Engine::Texture& texture);
    static Texture LoadTexture(const std::optional<std::string>& bytes);

    /// Exactly the sprite's pixels: its own texture when it spans all of it, else a copy. Null when
    /// they cannot be read, or are compressed and may not be decompressed.
    static Texture GetSpecificTexture(const Sprite& sprite, bool canDecompress);

    /// A readable copy, by way of a render target.
    static Texture DecompressTexture2D(const Texture& source, const Rect& rect);
    static Texture DecompressTexture2D(const Texture& source);
    static Texture DecompressTexture2D(const Sprite& sprite);
    static Texture DecompressFullTexture2D(const Sprite& sprite);

    static Texture GetTexture2D(const std::shared_ptr<Engine::RenderTarget>& renderTexture);

    /// A tinted copy with the same opacity. A failure is logged, and gives the texture itself.
    static Texture Colorize(const Texture& texture, Color color);
};

}  // namespace Pelkor::Tools::Extensions
