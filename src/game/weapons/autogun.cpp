/*
 * Fires a burst from a coroutine that runs on after Shoot returns, with the muzzle and target
 * fixed at the moment of the shot.
 */
#include "game/weapons/autogun.h"

#include "game/enemies/enemy_animator.h"
#include "game/map/arena.h"
#include "game/weapons/bullet.h"

namespace Trelvane::Weapons {

void Autogun::Shoot(const Shot& shot) {
    // Kept in a field because the burst reads it anew for each bullet.
    _forceTimescale = shot.fixedTimescale;
    shot.animator.TriggerShoot();
    StartRoutine(BurstRoutine(shot.gunNuzzle.Position(), shot.player.Position()));
}

Routine Autogun::BurstRoutine(Vec3 muzzle, Vec3 target) {
    // Flattened before it is normalised, so that a step is one full unit in the plane and each
    // start keeps the muzzle's depth.
    const Vec3 step(Math::Normalized(Vec2(target - muzzle)), 0);
    for (int i = 0; i < _bulletCount; ++i) {
        Vec3 start = muzzle + step * static_cast<float>(i);
        // The head start must not carry a bullet through a wall.
        if (const std::optional<Engine::RayHit> wall = Arena::FirstWallBetween(muzzle, start)) {
            start = Vec3(wall->point, muzzle.z);
        }
        CreateBullet(start, _forceTimescale).SetTarget(target);
        co_await RealSeconds(_timeBetweenBullets);
    }
}

}  // namespace Trelvane::Weapons
