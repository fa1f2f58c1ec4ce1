#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Where a copy goes. What is left out stays as in the original, relative to the new parent.
struct Placement {
    std::optional<Vec3> position;  ///< in the world
    std::optional<Quat> rotation;  ///< in the world
    SceneObject* parent = nullptr;
};

/// Puts a copy of an object, with its descendants and the described fields of their components,
/// into the scene, named after it with "(Clone)" appended. References from one part of the original
/// to another point at the copy's parts; all others stay as they are. The copy is in place before
/// its components are told that they were created.
SceneObject& Instantiate(const SceneObject& original, const Placement& placement = {});

}  // namespace Engine
