/*
 * Keeps a local placement and derives the world matrix from it on demand. The setters only mark
 * the object and its descendants as moved. The next reading of `WorldMatrix` rebuilds the matrix
 * through the parents, clears the mark and raises the revision. World rotation is multiplied up
 * the chain of parents, apart from the matrix.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

Quat ParentRotationOf(const SceneObject& object) {
    return object.Parent() != nullptr ? object.Parent()->GetTransform().Rotation()
                                      : Math::kNoRotation;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    _position = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    _rotation = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    _scale = scale;
    MarkMoved();
}

Quat Transform::Rotation() const {
    return ParentRotationOf(Owner()) * _rotation;
}

void Transform::SetRotation(Quat rotation) {
    // The local rotation that the parent's turns into the wanted one. The conjugate stands in for
    // the inverse, which holds for unit quaternions only.
    SetLocalRotation(glm::conjugate(ParentRotationOf(Owner())) * rotation);
}

Vec3 Transform::WorldScale() const {
    const Mat4& world = WorldMatrix();
    // Lengths have no sign, so a mirrored axis reads as positive.
    return {glm::length(world[0]), glm::length(world[1]), glm::length(world[2])};
}

const Mat4& Transform::WorldMatrix() const {
    if (_hasMoved) {
        const glm::mat3 axes = glm::mat3_cast(_rotation);
        const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0),
                         Vec4(axes[2] * _scale.z, 0), Vec4(_position, 1));
        const SceneObject* parent = Owner().Parent();
        // Reading the parent's matrix clears its mark too, so no unmarked object stays below a
        // marked one.
        _worldMatrix = parent != nullptr ? parent->GetTransform().WorldMatrix() * local : local;
        _hasMoved = false;
        ++_revision;
    }
    return _worldMatrix;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    // A space scaled to nothing has a single point.
    const glm::mat3 axes(WorldMatrix());
    return glm::determinant(axes) != 0 ? glm::inverse(axes) * (worldPoint - Position()) : Vec3(0);
}

std::uint32_t Transform::Revision() const {
    WorldMatrix();
    return _revision;
}

void Transform::MarkMoved() {
    // A marked object has only marked descendants, so repeated moves between two readings cost
    // nothing more.
    if (std::exchange(_hasMoved, true)) {
        return;
    }
    for (SceneObject& child : Owner().Children()) {
        child.GetTransform().MarkMoved();
    }
}

}  // namespace Engine
