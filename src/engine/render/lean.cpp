/*
 * Rebuilds the object's rotation from its parent's, or from none without a parent, and a tilt.
 */
#include "engine/render/lean.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void Lean::LateUpdate() {
    const SceneObject* parent = Owner().Parent();
    const Quat heading = parent != nullptr ? parent->GetTransform().Rotation() : Math::kNoRotation;
    // As the left factor, the tilt applies after the heading.
    GetTransform().SetRotation(Math::FromEuler({angle, 0, 0}) * heading);
}

}  // namespace Engine
