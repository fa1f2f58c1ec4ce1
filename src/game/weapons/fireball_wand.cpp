/*
 * Fires one bullet along the direction given with the shot, and replaces the bullet's own speed
 * only when BossBulletSpeed returns a value.
 */
#include "game/weapons/fireball_wand.h"

#include "game/enemies/enemy_animator.h"
#include "game/weapons/bullet.h"

namespace Trelvane::Weapons {

void FireballWand::Shoot(const Shot& shot) {
    shot.animator.TriggerShoot();
    Bullets::Bullet& bullet = CreateBullet(shot.gunNuzzle.Position(), shot.fixedTimescale);
    bullet.SetTrajectory(shot.direction);
    if (const std::optional<float> speed = BossBulletSpeed()) {
        bullet.SetSpeed(*speed);
    }
}

}  // namespace Trelvane::Weapons
