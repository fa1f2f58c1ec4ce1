#pragma once

#include "engine/scene/component.h"
#include "game/declarations.h"

namespace Trelvane::BadGuys {

/// Decides when the enemy on its object shoots: whenever its timer is due and it can, after a
/// warning.
class ShootingRoutine : public Engine::Component {
public:
    void Init(Enemy& owner);

    bool CanAim() const;
    bool CanShoot() const;

    /// The timer starts at `rate`, so with its own rate the first shot needs no waiting.
    void StartShooting(float rate, bool fixed);
    void StartShooting(bool fixed) { StartShooting(_shootingRate, fixed); }
    void StopShooting();

    void SetShootingRate(float rate) { _shootingRate = rate; }

    Ref<Enemy> enemy;
    float shootTime = 0;
    bool shooting = false;
    bool fixedTimeScale = false;  ///< the timer ignores the enemy time scale

protected:
    virtual Routine ShootRoutine();

    /// The shot comes whatever the player does after the warning.
    Routine WarnAndShoot();

private:
    float _shootingRate = 1;        ///< enemy-scaled game seconds between shots
    float _timeBeforeShooting = 0;  ///< game seconds from the warning to the shot
    bool _needToSeePlayer = false;
    bool _needToHavePlayerInRange = false;  ///< in the field of view, that is

    BOOST_DESCRIBE_CLASS(ShootingRoutine, (Component), (), (),
                         (_shootingRate, _timeBeforeShooting, _needToSeePlayer,
                          _needToHavePlayerInRange))
};

}  // namespace Trelvane::BadGuys
