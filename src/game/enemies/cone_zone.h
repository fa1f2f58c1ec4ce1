#pragma once

#include "engine/render/design_lines.h"
#include "engine/scene/component.h"
#include "game/enemies/swing.h"

namespace Trelvane {

/// A cone about its object's up axis, which may sweep back and forth.
class ConeZone : public Engine::Component, public Engine::DesignAid {
public:
    Vec3 Direction() const;
    /// Degrees from the right axis.
    float CurrentAngle() const { return Math::AngleOf(Direction()); }
    /// Degrees to either side of the facing.
    virtual float RangeAngle() const = 0;

    /// A point at the very reach is outside, and one on an edge of the cone inside.
    bool IsInDistance(Vec3 point) const;
    bool IsInRange(Vec3 point) const;

    bool Immunity() const { return _immunity; }
    void SetImmunity(bool immunity) { _immunity = immunity; }

    /// Destroys its object.
    void Clear();

private:
    void Update() override;
    void DrawDesignLines(Engine::DesignLines& lines) override;

    float _meleeAttackRangeLength = 0;  ///< world units
    bool _rotate = false;
    float _rotationDelta = 0;  ///< degrees a game second
    float _rotationSpeed = 0;  ///< swings a game second

    Swing _swing;
    bool _immunity = false;

    BOOST_DESCRIBE_CLASS(ConeZone, (Component), (SetImmunity), (),
                         (_meleeAttackRangeLength, _rotate, _rotationDelta, _rotationSpeed))
};

}  // namespace Trelvane
