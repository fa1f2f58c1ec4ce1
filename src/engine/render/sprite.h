#pragma once

#include <memory>
#include <optional>

#include "base/maths/rect.h"
#include "engine/assets/asset.h"
#include "engine/render/texture.h"

namespace Engine {

/// A rectangle of a texture, with a pivot. A picture file loads as a sprite over all of itself.
class Sprite : public Asset {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> ofTexture, std::optional<Rect> part = std::nullopt,
                    Vec2 withPivot = Vec2(0.5F))
        : texture(std::move(ofTexture)), rect(part), pivot(withPivot) {}

    std::vector<std::string_view> ImportedExtensions() const override;
    void Import(std::string_view extension, const std::string& bytes) override;
    void OnFieldsChanged() override;

    /// The part shown, in the texture's pixels and as texture coordinates.
    Rect PixelRect() const { return rect.value_or(Rect{{0, 0}, texture->Size()}); }
    Rect UvRect() const;

    std::shared_ptr<Texture> texture;
    std::optional<Rect> rect;  ///< pixels from the lower left corner; none for the whole texture
    Vec2 pivot{0.5F};          ///< from 0 to 1 across the rectangle
    Vec4 border{0};            ///< pixels that slicing does not stretch: left, bottom, right, top

    BOOST_DESCRIBE_CLASS(Sprite, (Asset), (texture, rect, pivot, border), (), ())
};

}  // namespace Engine
