#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/shape.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Collider;

/// For a component that wants to hear what its colliders touch. A collider reports to the listener
/// on its own object, else to the nearest one above it.
class TriggerListener {
public:
    /// Once as a contact begins, and again only after the two have parted.
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerListener() = default;
};

/// An area in the plane of the level that follows its object's place, turn and scale. Rays hit it
/// and it reports contacts, but it pushes nothing.
class Collider : public Component {
public:
    bool HasTag(std::string_view tag) const { return Owner().HasTag(tag); }

    /// Enabled, and not about to be destroyed.
    bool IsInPlay() const { return IsActiveAndEnabled() && !Owner().IsDoomed(); }

    /// Where it is at this moment.
    const Shape& WorldShape() const;

    void OnFieldsChanged() override { _placedAt.reset(); }

    Vec2 offset{0};  ///< of its centre, in the object's own space

protected:
    virtual Shape PlaceShape(Vec2 center, const Mat4& toWorld) const = 0;

private:
    friend class Contacts;

    void OnEnable() override;
    void OnDisable() override;

    mutable Shape _shape;
    mutable std::optional<std::uint32_t> _placedAt;  ///< the transform's revision

    Ref<Component> _listener;
    Vec2 _travel{0};     ///< swept since contacts were last reported
    Vec3 _travelEnd{0};  ///< where that left it: found elsewhere, it has been teleported since

    BOOST_DESCRIBE_CLASS(Collider, (Component), (offset), (), ())
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1};

private:
    Shape PlaceShape(Vec2 center, const Mat4& toWorld) const override;

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (size), (), ())
};

/// It stays a circle under an uneven scale, and takes the larger one.
class CircleCollider final : public Collider {
public:
    float radius = 0.5F;

private:
    Shape PlaceShape(Vec2 center, const Mat4& toWorld) const override;

    BOOST_DESCRIBE_CLASS(CircleCollider, (Collider), (radius), (), ())
};

}  // namespace Engine
