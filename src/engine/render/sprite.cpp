#include "engine/render/sprite.h"

#include <stdexcept>

namespace Engine {

void Sprite::OnFieldsChanged() {
    if (!texture) {
        throw std::invalid_argument("a sprite needs a texture");
    }
}

Rect Sprite::UvRect() const {
    const Vec2 size = glm::max(texture->Size(), 1);
    const Rect pixels = PixelRect();
    return {pixels.min / size, pixels.max / size};
}

}  // namespace Engine
