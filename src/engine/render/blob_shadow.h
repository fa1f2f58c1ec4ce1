#pragma once

#include "base/maths/color.h"
#include "engine/render/drawable.h"

namespace Engine {

/// A soft patch on the floor below its object. It follows the object's place, heading and scale,
/// and shrinks as the object rises.
class BlobShadow : public Drawable {
public:
    BlobShadow() { order = kOrder; }

    void Draw(DrawQueue& queue) const override;

    Vec2 size{1};
    float roundness = 1;     ///< from a box at 0 to a circle at 1
    float softness = 0.15F;  ///< width of the blur across the edge
    Color color{0.11F, 0.13F, 0.25F, 0.18F};
    Vec2 offset{0.1F, -0.1F};  ///< away from the light, in the world

private:
    static constexpr int kOrder = -100;  ///< under all else that lies on the floor

    BOOST_DESCRIBE_CLASS(BlobShadow, (Drawable), (size, roundness, softness, color, offset), (), ())
};

}  // namespace Engine
