#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

struct Ray {
    static Ray Between(Vec2 from, Vec2 to) { return {from, to - from, glm::distance(from, to)}; }

    Vec2 End() const { return origin + Math::Normalized(direction) * length; }

    Vec2 origin;
    Vec2 direction;  ///< of any length; a zero one hits nothing
    float length;    ///< world units
};

struct RayHit {
    /// False once the collider is gone or out of play.
    bool HasTag(std::string_view tag) const {
        return collider && collider->IsInPlay() && collider->HasTag(tag);
    }

    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance;
};

/// Questions to the colliders in play, which answer from where they are at this moment.
namespace Physics {

inline constexpr std::size_t kEveryHit = std::numeric_limits<std::size_t>::max();

/// The nearest hits, nearest first. A ray does not hit a collider that it starts in.
std::vector<RayHit> CastAll(const Ray& ray, std::size_t capacity = kEveryHit, LayerMask mask = {});

/// The nearest hit.
std::optional<RayHit> Cast(const Ray& ray, LayerMask mask = {});

/// The colliders that share some area with a shape.
std::vector<Collider*> Overlapping(const Shape& shape);

/// Moves an object so that its colliders touch all that lies on the straight way there, however
/// long the way. Setting its position instead is a teleport, which touches nothing in between.
void Sweep(SceneObject& object, Vec3 destination);

}  // namespace Physics
}  // namespace Engine
