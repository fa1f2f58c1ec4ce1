/*
 * Turns the particles into meshes or flat cards in a draw queue. Draw copies each particle,
 * applies the curves over its life and brings it into world space, then either places the mesh
 * itself or hands the copy to DrawFlat. Both only read the system, so what they work out lasts for
 * a single call.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/particles/particle_system.h"
#include "engine/render/card.h"
#include "engine/render/mesh/mesh_drawing.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void ParticleSystem::Draw(DrawQueue& queue) const {
    if (_particles.empty()) {
        return;
    }
    const Mat4& toWorld = GetTransform().WorldMatrix();
    // A copy, because size and colour are scaled from the stored values; scaling those in place
    // would compound with each draw.
    for (Particle seen : _particles) {
        // A lifetime of 0 counts as the end of life, which also avoids dividing by zero. At age
        // 0.5 of 2 seconds, life is 0.25.
        const float life = seen.lifetime > 0 ? seen.age / seen.lifetime : 1;
        seen.size *= sizeOverLife.Evaluate(life, 1);
        seen.color = seen.color * colorOverLife.Evaluate(life);
        if (localSpace) {
            seen.position = toWorld * Vec4(seen.position, 1);
            // With a w of 0 the velocity is turned and scaled but not shifted by the object's
            // position.
            seen.velocity = toWorld * Vec4(seen.velocity, 0);
        }
        if (!mesh) {
            DrawFlat(seen, queue, toWorld[3]);
            continue;
        }
        // Applied from right to left: scaled, then turned about its own axis, then moved. In
        // another order the particle would circle the origin or have its position scaled.
        const Mat4 placement = glm::scale(glm::rotate(glm::translate(Mat4(1), seen.position),
                                                      glm::radians(seen.angle), seen.axis),
                                          Vec3(seen.size));
        const MeshDrawing drawing{*mesh, placement, {&material, 1}, seen.color, order};
        if (drawing.MayBeSeen(queue.GetView())) {
            drawing.AddTo(queue);
        }
    }
}

void ParticleSystem::DrawFlat(const Particle& particle, DrawQueue& queue, Vec3 origin) const {
    const View& view = queue.GetView();
    const bool liesFlat = facing == ParticleFacing::Floor;
    const Vec3 normal = liesFlat ? Math::kForward : view.Forward();
    const Quat turn = glm::angleAxis(glm::radians(particle.angle),
                                     facing == ParticleFacing::Tumbling ? particle.axis : normal);
    // A ring without a sprite is a border around a fully transparent inside. Softness and ring
    // width are shares, so they are multiplied by the particle's size.
    Card card{.origin = particle.position,
              .right = turn * (liesFlat ? Math::kRight : view.Right()),
              .up = turn * (liesFlat ? Math::kUp : view.Up()),
              .size = Vec2(aspect, 1) * particle.size,
              .color = ringWidth > 0 && !sprite ? Color{.a = 0} : particle.color,
              .sprite = sprite.get(),
              .roundness = roundness,
              .softness = softness * particle.size,
              .borderWidth = ringWidth * particle.size,
              .borderColor = particle.color};

    // Only the motion within the card's plane; what goes along the normal cannot show as length.
    const Vec3 travel = particle.velocity - normal * glm::dot(particle.velocity, normal);
    // At 5 units a second and a stretch of 0.1, the card grows by 0.5 along its way, which
    // replaces the turn from its angle. Zero travel must stay out, since it cannot be normalised.
    if (const float length = glm::length(travel) * stretch; length > 0) {
        card.up = glm::normalize(travel);
        card.right = glm::cross(card.up, normal);
        card.size.y += length;
    }
    // One turn for the whole system keeps its particles in one batch.
    card.AddTo(queue, queue.TurnAt(origin, order));
}

}  // namespace Engine
