/*
 * Spawns a full ring of storms in one call, spaced evenly around a shared pivot. Later calls do
 * nothing until StopShooting clears the flag.
 */
#include "game/weapons/bullet_storm.h"

#include "game/enemies/enemy_animator.h"
#include "game/weapons/storm.h"

namespace Trelvane::Weapons {

void BulletStorm::Shoot(const Shot& shot) {
    if (std::exchange(_shooting, true)) {
        return;
    }
    shot.animator.TriggerShoot();
    const Vec3 pivot = Position() + Math::kBack * _height;
    for (int i = 0; i < _stormCount; ++i) {
        // Four storms stand at 0, 90, 180 and 270 degrees. With a count of zero the loop, and so
        // the division, is not reached.
        const Vec2 outwards =
            Math::DirectionAt(360.0F * static_cast<float>(i) / static_cast<float>(_stormCount));
        Bullets::Storm& storm = _stormTemplate.Instantiate();
        storm.SetInitialPivotAndPosition(pivot + Vec3(outwards, _height) * _pivotDistance, pivot);
        storm.fixedTimescale = shot.fixedTimescale;
        if (const std::optional<float> speed = BossBulletSpeed()) {
            storm.SetSpeed(*speed);
        }
    }
}

}  // namespace Trelvane::Weapons
