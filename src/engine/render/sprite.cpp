/*
 * Loads a picture file into a new texture of the sprite's own, and converts the part shown to
 * texture coordinates.
 */
#include "engine/render/sprite.h"

#include <stdexcept>

namespace Engine {

std::vector<std::string_view> Sprite::ImportedExtensions() const {
    return Texture().ImportedExtensions();
}

void Sprite::Import(std::string_view extension, const std::string& bytes) {
    texture = std::make_shared<Texture>();
    texture->SetName(Name());
    texture->Import(extension, bytes);
}

void Sprite::OnFieldsChanged() {
    if (!texture) {
        throw std::invalid_argument("a sprite needs a texture");
    }
}

Rect Sprite::UvRect() const {
    // Pixels 64 to 128 of a width of 256 become 0.25 to 0.5. The minimum of 1 prevents division by
    // zero.
    const Vec2 size = glm::max(texture->Size(), 1);
    const Rect pixels = PixelRect();
    return {pixels.min / size, pixels.max / size};
}

}  // namespace Engine
