#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/ui/widget.h"

namespace Engine {

class Sprite;
class Texture;

/// Fills its rectangle with a sprite or a texture, or without either with a rounded rectangle.
///
/// Outside any canvas it lies in the world, in its object's x and y plane, as large as the `size`
/// of its `LayoutRect` or else one unit. There it shows a sprite or a shape, whole or radially.
class Image : public Drawable, public Widget {
public:
    enum class Fill {
        Horizontal,  ///< from the left
        Radial,      ///< counter-clockwise from the right axis
    };
    BOOST_DESCRIBE_NESTED_ENUM(Fill, Horizontal, Radial)

    void Paint(DrawList& list, const WidgetFrame& frame) const override;
    void Draw(DrawQueue& queue) const override;
    bool BlocksInput() const override { return blocksInput; }

    Color color;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;      ///< the part shown, from 0 to 1
    bool blocksInput = false;  ///< for backdrops: keeps presses from all that lies beneath

    std::shared_ptr<Sprite> sprite;    ///< sliced when it has a border
    std::shared_ptr<Texture> texture;  ///< in place of a sprite: a render target, say
    bool keepAspect = true;
    bool silhouette = false;  ///< the picture's outline, filled flat with the colour

    // Without a picture.
    float cornerRadius = 0;
    bool round = false;  ///< a circle or a capsule, whatever its size
    float borderWidth = 0;
    Color borderColor;
    float lip = 0;                  ///< height of the darker edge along the bottom
    std::optional<Color> lipColor;  ///< none for a shade of the colour
    float softness = 0;             ///< width of the blur across the edge

private:
    void OnEnable() override;

    float RadiusFor(Vec2 size) const;
    void PaintShape(DrawList& list, const WidgetFrame& frame) const;
    void PaintPicture(DrawList& list, const WidgetFrame& frame, const Sprite& picture) const;

    BOOST_DESCRIBE_CLASS(Image, (Drawable),
                         (color, fill, fillAmount, blocksInput, sprite, texture, keepAspect,
                          silhouette, cornerRadius, round, borderWidth, borderColor, lip, lipColor,
                          softness),
                         (), ())
};

}  // namespace Engine
