#pragma once

#include "game/weapons/weapon.h"

namespace Trelvane::Weapons {

/// Fires a burst at where the player was, each bullet starting a unit further along the line.
class Autogun final : public Weapon {
public:
    void Shoot(const Shot& shot) override;
    void StopShooting() override { StopAllRoutines(); }

private:
    Routine BurstRoutine(Vec3 muzzle, Vec3 target);

    int _bulletCount = 0;
    float _timeBetweenBullets = 0;  ///< real seconds

    bool _forceTimescale = false;

    BOOST_DESCRIBE_CLASS(Autogun, (Weapon), (), (), (_bulletCount, _timeBetweenBullets))
};

}  // namespace Trelvane::Weapons
