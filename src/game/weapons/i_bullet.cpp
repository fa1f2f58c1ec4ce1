/*
 * Keeps a projectile's object listed in `DisposableItems` from creation to destruction, and sorts
 * what its trigger touches: the player is hit, an obstacle layer ends the flight, and anything
 * else is ignored.
 */
#include "game/weapons/i_bullet.h"

#include "game/map/arena.h"
#include "game/player/player.h"
#include "game/weapons/disposable_items.h"

namespace Trelvane::Weapons::Bullets {

void IBullet::OnCreate() {
    DisposableItems::AddDisposable(Owner());
}

void IBullet::TryHitPlayer(Player& player) {
    player.HitByRangeAttack(GetTrajectory());
}

void IBullet::OnDestroy() {
    DisposableItems::OnDestroyed(Owner());
}

void IBullet::OnTriggerEnter(Engine::Collider& other) {
    if (Player* player = Player::Of(other)) {
        TryHitPlayer(*player);
    } else if (Arena::Obstacles().Contains(other.Owner().GetLayer())) {
        OnStopped();
        Engine::Destroy(Owner());
    }
}

}  // namespace Trelvane::Weapons::Bullets
