/*
 * Fires a bullet from the nozzle at the place where the player is at that moment, and remembers it
 * so that `CleanBullets` can destroy those that still exist.
 */
#include "game/weapons/weapon.h"

#include "game/enemies/boss_level.h"
#include "game/enemies/enemy_animator.h"
#include "game/weapons/bullet.h"

namespace Trelvane::Weapons {

using Bullets::Bullet;

void Weapon::PreShoot(BadGuys::EnemyAnimator& animator) {
    animator.TriggerDetect();
}

void Weapon::Shoot(const Shot& shot) {
    shot.animator.TriggerShoot();
    Bullet& bullet = CreateBullet(shot.gunNuzzle.Position(), shot.fixedTimescale);
    bullet.SetTarget(shot.player.Position());
    // Drops the references whose bullets are gone, so the list does not grow with each shot.
    std::erase_if(_myBullets, std::logical_not());
    _myBullets.emplace_back(bullet);
}

void Weapon::CleanBullets() {
    // The member is emptied before the first bullet is destroyed, and the loop walks the old list.
    for (const Ref<Bullet>& bullet : std::exchange(_myBullets, {})) {
        if (bullet) {
            Engine::Destroy(bullet->Owner());
        }
    }
}

Bullet& Weapon::CreateBullet(Vec3 position, bool fixedTimescale) const {
    Bullet& bullet = _bulletTemplate.Instantiate({position});
    bullet.fixedTimescale = fixedTimescale;
    return bullet;
}

std::optional<float> Weapon::BossBulletSpeed() const {
    const auto* boss = Owner().GetComponent<BadGuys::BossLevel>();
    // Empty both without a `BossLevel` and when it leaves the speed alone.
    return boss != nullptr && boss->ChangeBulletSpeed() ? std::optional(boss->GetBulletSpeed())
                                                        : std::nullopt;
}

}  // namespace Trelvane::Weapons
