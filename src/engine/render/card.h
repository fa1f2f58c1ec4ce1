#pragma once

#include "base/maths/color.h"
#include "engine/render/draw_queue.h"

namespace Engine {

class Sprite;

/// Something flat in the world: a sprite, or without one a rounded rectangle. Sprites, shadows and
/// flat particles are all cards. Its lengths are in units of its two axes.
struct Card {
    /// Does nothing when the card is out of view.
    void AddTo(DrawQueue& queue, const DrawQueue::Turn& turn) const;

    Vec3 origin{0};  ///< where the sprite's pivot, or the shape's centre, lies
    Vec3 right = Math::kRight;
    Vec3 up = Math::kUp;
    Vec2 size{1};
    Color color;
    const Sprite* sprite = nullptr;

    float roundness = 1;  ///< from square corners at 0 to a circle or capsule at 1
    float softness = 0;   ///< width of the blur across the edge
    float borderWidth = 0;
    Color borderColor;

    float arc = 360;       ///< degrees shown
    float arcCenter = 90;  ///< degrees from the right axis
};

}  // namespace Engine
