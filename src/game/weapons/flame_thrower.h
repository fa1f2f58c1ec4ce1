#pragma once

#include "game/weapons/weapon.h"

namespace Trelvane::Weapons {

/// Holds a flame effect on at the muzzle until it is stopped. A `FlameHazard` makes it burn.
class FlameThrower final : public Weapon {
public:
    void PreShoot(BadGuys::EnemyAnimator& /*animator*/) override {}
    void Shoot(const Shot& shot) override;
    void StopShooting() override;

private:
    Ref<Engine::ParticleSystem> _flames;

    bool _shooting = false;

    BOOST_DESCRIBE_CLASS(FlameThrower, (Weapon), (), (), (_flames))
};

}  // namespace Trelvane::Weapons
