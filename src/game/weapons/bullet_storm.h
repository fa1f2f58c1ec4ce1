#pragma once

#include "game/weapons/weapon.h"

namespace Trelvane::Weapons {

/// Sets a ring of storms orbiting itself, without warning, once until it is stopped.
class BulletStorm final : public Weapon {
public:
    void PreShoot(BadGuys::EnemyAnimator& /*animator*/) override {}
    void Shoot(const Shot& shot) override;
    void StopShooting() override { _shooting = false; }

private:
    Engine::Template<Bullets::Storm> _stormTemplate;
    float _pivotDistance = 0;  ///< the ring's radius, in world units
    float _height = 0;         ///< of the pivot; the ring lies `_height * _pivotDistance` below it
    int _stormCount = 0;

    bool _shooting = false;

    BOOST_DESCRIBE_CLASS(BulletStorm, (Weapon), (), (),
                         (_stormTemplate, _pivotDistance, _height, _stormCount))
};

}  // namespace Trelvane::Weapons
