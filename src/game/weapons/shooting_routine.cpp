/*
 * Drives an enemy's fire from one endless coroutine. `StartShooting` restarts it with a preset
 * timer, the loop adds scaled time until `_shootingRate` is reached, and a shot sets the timer
 * back to zero.
 */
#include "game/weapons/shooting_routine.h"

#include "engine/time.h"
#include "game/enemies/enemy.h"

namespace Trelvane::BadGuys {

void ShootingRoutine::Init(Enemy& owner) {
    enemy = owner;
}

bool ShootingRoutine::CanAim() const {
    return enemy->isInRange && (!_needToSeePlayer || enemy->isInLineOfSightUpdated);
}

bool ShootingRoutine::CanShoot() const {
    return CanAim() && (!_needToHavePlayerInRange || enemy->isInFieldOfViewUpdated);
}

void ShootingRoutine::StartShooting(float rate, bool fixed) {
    // Ends a loop that is already running, or two would advance the same timer.
    StopAllRoutines();
    shooting = true;
    shootTime = rate;
    fixedTimeScale = fixed;
    StartRoutine(ShootRoutine());
}

void ShootingRoutine::StopShooting() {
    shooting = false;
    StopAllRoutines();
}

Routine ShootingRoutine::ShootRoutine() {
    while (true) {
        if (!shooting) {
            enemy->StopShoot();
            co_await NextFrame();
            continue;
        }
        if (shootTime >= _shootingRate) {
            if (CanShoot()) {
                co_await WarnAndShoot();
                // Reset after the warning, so at normal time scale a rate of 2 and a warning of
                // 0.5 put shots about 2.5 seconds apart.
                shootTime = 0;
            } else {
                co_await NextFrame();
            }
        }
        shootTime += Engine::Time::Delta() * Enemy::TimeScale(fixedTimeScale);
        co_await NextFrame();
    }
}

Routine ShootingRoutine::WarnAndShoot() {
    enemy->PreShoot();
    co_await Seconds(_timeBeforeShooting);
    enemy->Shoot(fixedTimeScale);
}

}  // namespace Trelvane::BadGuys
