/*
 * Filters physics hits by the wall tag to find walls on a line or at a point, and uses the point
 * test to back a destination out of a wall.
 */
#include "game/map/arena.h"

#include <algorithm>

#include "base/context.h"

namespace Trelvane::Arena {
namespace {

using namespace Engine;

constexpr float kClearance = 0.0005F;  ///< world units

struct Layers {
    Layer seeThrough = LayerNamed("IgnoreLineOfSight");
};

}  // namespace

LayerMask Obstacles() {
    return LayerMask::Except(State<Layers>().seeThrough);
}

std::optional<RayHit> FirstWall(const Ray& ray, std::size_t capacity) {
    for (const RayHit& hit : Physics::CastAll(ray, capacity)) {
        if (hit.HasTag(kWallTag)) {
            return hit;
        }
    }
    return std::nullopt;
}

std::optional<RayHit> FirstWallBetween(Vec3 from, Vec3 to) {
    return FirstWall(Ray::Between(from, to));
}

bool IsClearOfWalls(Vec3 point) {
    return std::ranges::none_of(Physics::Overlapping(Shape::Circle(point, kClearance)),
                                [](const Collider* each) { return each->HasTag(kWallTag); });
}

Vec3 StopShortOfWalls(Vec3 from, Vec3 to) {
    const Vec3 backwards = Math::Normalized(from - to);
    const float length = glm::distance(from, to);
    // The retreat roughly doubles, as in 0, 0.001, 0.003, 0.007, so a long way needs few tests, at
    // the price of stopping further back than strictly needed.
    for (float retreat = 0; retreat < length; retreat = 2 * (retreat + kClearance)) {
        if (const Vec3 point = to + backwards * retreat; IsClearOfWalls(point)) {
            return point;
        }
    }
    // Also the answer when both ends coincide; this point is not tested.
    return from;
}

}  // namespace Trelvane::Arena
