#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Shows a sprite, or without one a circle or rounded rectangle, in its object's x and y plane or
/// turned to the camera. Lengths are in the object's units.
class SpriteRenderer : public Drawable {
public:
    void Draw(DrawQueue& queue) const override;

    std::shared_ptr<Sprite> sprite;
    Color color;
    Vec2 size{1};
    bool billboard = false;  ///< faces the camera, and ignores the object's rotation
    float arc = 360;         ///< degrees shown, centred on the up axis

    /// World units: it is drawn this much nearer the camera and smaller by as much, so that it
    /// looks the same but shows over whatever rises less than that in front of it.
    float towardsCamera = 0;

    // Without a sprite.
    float roundness = 1;  ///< from square corners at 0 to a circle or capsule at 1
    float softness = 0;   ///< width of the blur across the edge
    float borderWidth = 0;
    Color borderColor;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Drawable),
                         (sprite, color, size, billboard, arc, towardsCamera, roundness, softness,
                          borderWidth, borderColor),
                         (), ())
};

}  // namespace Engine
