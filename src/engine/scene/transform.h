#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Engine {

/// Where a scene object is, how it is turned and how large it is, relative to its parent. Every
/// object has exactly one, which has no life cycle and so runs no routines. `Position` and
/// `SetPosition`, in world space, come with `Component`.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    /// In world space.
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * Math::kRight; }
    Vec3 Up() const { return Rotation() * Math::kUp; }
    Vec3 Forward() const { return Rotation() * Math::kForward; }
    /// The length in the world of each of its own unit axes.
    Vec3 WorldScale() const;

    /// From its own space to the world's.
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Differs from its last reading whenever `WorldMatrix` may, for those who cache by it.
    std::uint32_t Revision() const;

    void OnFieldsChanged() override { MarkMoved(); }

private:
    friend class SceneObject;

    void MarkMoved();

    Vec3 _position{0};
    Quat _rotation = Math::kNoRotation;
    Vec3 _scale{1};

    mutable Mat4 _worldMatrix{1};
    mutable std::uint32_t _revision = 0;
    mutable bool _hasMoved = true;  ///< when set, it is set on every descendant too

    BOOST_DESCRIBE_CLASS(Transform, (Component), (), (), (_position, _rotation, _scale))
};

}  // namespace Engine
