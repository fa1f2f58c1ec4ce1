/*
 * Draws one card flat on the floor plane at z 0, taking only place, heading and scale from the
 * object's matrix, so that a tilted object does not tip it.
 */
#include "engine/render/blob_shadow.h"

#include <algorithm>

#include "engine/render/card.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kHalvingHeight = 6;  ///< world units above the floor

}  // namespace

void BlobShadow::Draw(DrawQueue& queue) const {
    const Mat4& toWorld = GetTransform().WorldMatrix();
    const Vec3 heading = Math::DirectionAt(Math::AngleOf(toWorld[0]));
    const Vec2 scale(glm::length(toWorld[0]), glm::length(toWorld[1]));
    // Up is negative z. Below the floor the height stays 0, so the patch never grows.
    const float height = std::max(-toWorld[3].z, 0.0F);
    // At a height of 6 the size is divided by 2, at 12 by 3.
    const Card card{.origin = Vec3(Vec2(toWorld[3]) + offset, 0),
                    .right = heading,
                    .up = {-heading.y, heading.x, 0},
                    .size = size * scale / (1 + height / kHalvingHeight),
                    .color = color,
                    .roundness = roundness,
                    .softness = softness};
    card.AddTo(queue, queue.TurnAt(card.origin, order));
}

}  // namespace Engine
