#pragma once

#include "game/weapons/i_bullet.h"

namespace Trelvane::Weapons::Bullets {

/// A projectile that orbits a pivot, and cannot be deflected.
class Storm final : public IBullet {
public:
    void SetInitialPivotAndPosition(Vec3 position, Vec3 pivot);
    void SetSpeed(float speed) { _speed = speed; }

    Vec3 GetTrajectory() const override { return _trajectory; }

private:
    void Update() override;

    float _speed = 0;  ///< degrees a game second

    Vec3 _trajectory{0};
    Vec3 _pivot{0};

    BOOST_DESCRIBE_CLASS(Storm, (IBullet), (), (), (_speed))
};

}  // namespace Trelvane::Weapons::Bullets
