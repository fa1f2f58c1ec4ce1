#pragma once

#include <functional>
#include <limits>

#include "core/images/rescale_mode.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class LayoutRect;
}

namespace Pelkor::Tools::Extensions {

/// Positions and rotations are the world's unless named local; scales are always local.
class TransformUtils {
    using Transform = Engine::Transform;
    using SceneObject = Engine::SceneObject;

public:
    /// In place of a number given to a setter: leaves that one as it is.
    static constexpr float kKeep = std::numeric_limits<float>::quiet_NaN();

    static void Reset(Transform& transform);
    static void ApplyFrom(Transform& destination, const Transform& source);

    static void SetPosition(Transform& transform, float x, float y, float z);
    static void SetLocalPosition(Transform& transform, float x, float y, float z);
    static void SetRotation(Transform& transform, float x, float y, float z);
    static void SetLocalRotation(Transform& transform, float x, float y, float z);
    static void SetScale(Transform& transform, float x, float y, float z);
    static void SetAllScale(Transform& transform, float scale) {
        SetScale(transform, scale, scale, scale);
    }

    /// For a transform or a scene object.
    static void SetScaleX(auto& owner, float x) { SetScale(owner.GetTransform(), x, kKeep, kKeep); }
    static void SetScaleY(auto& owner, float y) { SetScale(owner.GetTransform(), kKeep, y, kKeep); }
    static void SetScaleZ(auto& owner, float z) { SetScale(owner.GetTransform(), kKeep, kKeep, z); }

    static Vec2 Clone(Vec2 source) { return source; }
    static Vec3 Clone(Vec3 source) { return source; }
    static Vec3 To3(Vec2 v, float z = 0) { return {v, z}; }
    static Vec2 To2(Vec3 v) { return v; }

    /// Euler angles, each from 0 up to 360.
    static Vec3 ToVector(Quat rotation);
    static Quat ToQuaternion(Vec3 degrees) { return Math::FromEuler(degrees); }
    static float ToAngle(Vec2 direction) { return Math::AngleOf(direction); }

    /// In a box of that size about the origin, from the shared generator.
    static Vec3 RandomPointInside(Vec3 bounds);

    static void Rescale(Engine::LayoutRect& rect, float width, float height, RESCALE_MODE fit);

    /// The direct children as they were at the call, but for any that the action has destroyed.
    static void ForAllChildren(const SceneObject& parent,
                               const std::function<void(SceneObject&)>& action);
    static void ForAllChildren(const Transform& parent,
                               const std::function<void(Transform&)>& action);

    /// The transform itself, else a direct child, else the first found below a child; null for
    /// none.
    static Transform* FindChildWithName(Transform& transform, std::string_view name);
    /// All of the subtree, itself included, parents before their children.
    static std::vector<Transform*> FindChildrenWithName(Transform& transform,
                                                        std::string_view name);
};

}  // namespace Pelkor::Tools::Extensions
