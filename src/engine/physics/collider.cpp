/*
 * Keeps each enabled collider in the roster and builds its world shape on demand, again only when
 * the transform's revision differs from the one it was built for.
 */
#include "engine/physics/collider.h"

#include "base/context.h"
#include "engine/scene/roster.h"

namespace Engine {
namespace {

Vec2 ScaleInPlane(const Mat4& toWorld) {
    return {glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1]))};
}

}  // namespace

const Shape& Collider::WorldShape() const {
    const Transform& transform = GetTransform();
    // An empty _placedAt differs from any revision, so the first call after OnFieldsChanged
    // rebuilds too.
    if (const std::uint32_t revision = transform.Revision(); _placedAt != revision) {
        _placedAt = revision;
        _shape = PlaceShape(transform.ToWorld(Vec3(offset, 0)), transform.WorldMatrix());
    }
    return _shape;
}

void Collider::OnEnable() {
    _listener = dynamic_cast<Component*>(Owner().GetComponentInParent<TriggerListener>());
    // Travel left from before it was disabled must not count as a sweep now.
    _travel = Vec2(0);
    State<Roster<Collider>>().Add(*this);
}

void Collider::OnDisable() {
    State<Roster<Collider>>().Remove(*this);
}

Shape BoxCollider::PlaceShape(Vec2 center, const Mat4& toWorld) const {
    return Shape::Box(center, size * ScaleInPlane(toWorld), Math::AngleOf(toWorld[0]));
}

Shape CircleCollider::PlaceShape(Vec2 center, const Mat4& toWorld) const {
    const Vec2 scale = ScaleInPlane(toWorld);
    // Under scales of 2 and 3, a radius of 0.5 becomes 1.5.
    return Shape::Circle(center, radius * std::max(scale.x, scale.y));
}

}  // namespace Engine
