#pragma once

#include "game/effects.h"

namespace Trelvane::Weapons::Bullets {

/// A proximity mine: arms shortly after landing, and goes off a moment after the player comes near.
class Landmine final : public Engine::Component {
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    bool IsPlayerInRange() const;
    void Boom();
    Routine BoomRoutine();

    float _detectionRange = 0;            ///< world units
    float _activationTime = 0;            ///< real seconds
    float _timeBeforeBoom = 0;            ///< real seconds
    Ref<Engine::Animator> _mainAnimator;  ///< its third clip is the countdown
    EffectTemplate _boomFx;

    double _spawnTime = 0;
    Ref<Player> _player;
    bool _booming = false;

    BOOST_DESCRIBE_CLASS(Landmine, (Component), (), (),
                         (_detectionRange, _activationTime, _timeBeforeBoom, _mainAnimator,
                          _boomFx))
};

}  // namespace Trelvane::Weapons::Bullets
