/*
 * Turns the flames on at the first Shoot; until StopShooting, further calls neither move nor
 * restart them.
 */
#include "game/weapons/flame_thrower.h"

#include "engine/particles/particle_system.h"

namespace Trelvane::Weapons {

void FlameThrower::Shoot(const Shot& shot) {
    if (!std::exchange(_shooting, true)) {
        _flames->SetPosition(shot.gunNuzzle.Position());
        _flames->Play();
    }
}

void FlameThrower::StopShooting() {
    _shooting = false;
    _flames->Stop();
}

}  // namespace Trelvane::Weapons
