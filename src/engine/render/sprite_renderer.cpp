/*
 * Describes the object as one flat card, fits it to the camera and adds it to the queue.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/card.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void SpriteRenderer::Draw(DrawQueue& queue) const {
    const Mat4& toWorld = GetTransform().WorldMatrix();
    Card card{.origin = toWorld[3],
              .right = toWorld[0],
              .up = toWorld[1],
              .size = size,
              .color = color,
              .sprite = sprite.get(),
              .roundness = roundness,
              .softness = softness,
              .borderWidth = borderWidth,
              .borderColor = borderColor,
              .arc = arc};
    if (billboard) {
        // Just the length of the object's axis is kept, so its scale still counts.
        card.right = queue.GetView().Right() * glm::length(card.right);
        card.up = queue.GetView().Up() * glm::length(card.up);
    }
    const Vec3 eye = queue.GetView().Position();
    if (const float distance = glm::distance(eye, card.origin); towardsCamera > 0 && distance > 0) {
        // Shrunk towards the eye, every point of the card stays on its own line of sight.
        const float kept = std::max(distance - towardsCamera, 0.0F) / distance;
        // At a distance of 10, with towardsCamera at 2, kept is 0.8: the card moves to 8 and
        // shrinks to 0.8. A pull beyond the eye gives 0.
        card.origin = glm::mix(eye, card.origin, kept);
        card.right *= kept;
        card.up *= kept;
    }
    // The turn is taken at the shifted origin, so the pull also affects sorting.
    card.AddTo(queue, queue.TurnAt(card.origin, order));
}

}  // namespace Engine
