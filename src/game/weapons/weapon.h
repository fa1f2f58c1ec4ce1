#pragma once

#include <optional>
#include <vector>

#include "engine/assets/template.h"
#include "game/declarations.h"

namespace Trelvane::Weapons {

/// What an enemy hands its weapon to fire with.
struct Shot {
    BadGuys::EnemyAnimator& animator;
    Vec3 direction;  ///< the enemy's facing
    Engine::Transform& gunNuzzle;
    Engine::Transform& player;
    bool fixedTimescale;
};

/// Decides what a shot is. This one fires a bullet at the player; the other kinds derive from it.
class Weapon : public Engine::Component {
public:
    /// The warning before a shot.
    virtual void PreShoot(BadGuys::EnemyAnimator& animator);
    virtual void Shoot(const Shot& shot);
    virtual void StopShooting() {}

    /// Destroys the bullets that it keeps. The other kinds keep none.
    void CleanBullets();

protected:
    Bullets::Bullet& CreateBullet(Vec3 position, bool fixedTimescale) const;

    /// The speed that a `BossLevel` on its object asks of projectiles, if it asks.
    std::optional<float> BossBulletSpeed() const;

private:
    Engine::Template<Bullets::Bullet> _bulletTemplate;

    std::vector<Ref<Bullets::Bullet>> _myBullets;

    BOOST_DESCRIBE_CLASS(Weapon, (Component), (), (), (_bulletTemplate))
};

}  // namespace Trelvane::Weapons
