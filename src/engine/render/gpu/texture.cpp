/*
 * Keeps an image in a GL texture of fixed size. Each upload multiplies colours by opacity, then
 * goes through a unit reserved for it; drawing binds the texture to the unit its sampler reads.
 */
#include "engine/render/gpu/texture.h"

#include <GLES3/gl3.h>

namespace Engine::Gpu {
namespace {

/// No shader samples this unit, so that an upload never disturbs what is bound for drawing.
constexpr int kUploadUnit = 15;

void Premultiply(Platform::Image& image) {
    for (Platform::Pixel& pixel : image.Pixels()) {
        // Adding 127 rounds to the nearest: 100 at alpha 127 gives 12827 / 255 = 50, not 49.
        pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
}

}  // namespace

// Each side is at least 1, since GL refuses storage without pixels.
Texture::Texture(const Lifetime& lifetime, PixelSize size)
    : _handle(lifetime, glGenTextures, glDeleteTextures), _size(glm::max(size, 1)) {
    Bind(kUploadUnit);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
    // The default filter would take the nearest pixel when shrinking.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Lifetime& lifetime, const Platform::Image& image)
    : Texture(lifetime, image.Size()) {
    Write({0, 0}, image);
}

void Texture::Write(PixelSize corner, Platform::Image patch) {
    Premultiply(patch);
    Bind(kUploadUnit);
    // The patch must lie within the texture, or GL rejects the whole upload.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, patch.Size().x, patch.Size().y, GL_RGBA,
                    GL_UNSIGNED_BYTE, patch.Pixels().data());
}

void Texture::Bind(int unit) const {
    // glBindTexture acts on the active unit, so the unit is chosen first.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _handle.Name());
}

}  // namespace Engine::Gpu
