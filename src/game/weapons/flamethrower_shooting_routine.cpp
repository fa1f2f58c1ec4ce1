/*
 * Polls once a frame and acts when the answer of `CanShoot` changes: a rise warns and shoots, a
 * fall stops the enemy.
 */
#include "game/weapons/flamethrower_shooting_routine.h"

#include "game/enemies/enemy.h"

namespace Trelvane::BadGuys {

Routine FlamethrowerShootingRoutine::ShootRoutine() {
    bool couldShoot = CanShoot();
    while (true) {
        if (!shooting) {
            enemy->StopShoot();
        } else {
            if (CanShoot() && !couldShoot) {
                co_await WarnAndShoot();
            } else if (couldShoot && !CanShoot()) {
                enemy->StopShoot();
            }
            // Read after any warning, so the next frame compares with the present.
            couldShoot = CanShoot();
        }
        co_await NextFrame();
    }
}

}  // namespace Trelvane::BadGuys
