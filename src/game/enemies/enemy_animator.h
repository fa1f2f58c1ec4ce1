#pragma once

#include "engine/scene/component.h"
#include "game/declarations.h"

namespace Trelvane::BadGuys {

/// An enemy's animation parameters and effects. All but `_animator` may be unset.
class EnemyAnimator final : public Engine::Component {
public:
    void SetAim(bool aims);
    void TriggerShoot();
    /// A blow up close: the shot's clip, without its flash.
    void TriggerStrike();
    /// The warning before a shot.
    void TriggerDetect();
    void TriggerDieWall();
    void TriggerDieFloor();
    void TriggerHitWall(Vec3 normal);

private:
    Ref<Engine::Animator> _animator;
    Ref<Engine::Animator> _detectionAimator;
    Ref<Engine::ParticleSystem> _wallHitParticle;
    Ref<Engine::ParticleSystem> _onShootParticle;

    BOOST_DESCRIBE_CLASS(EnemyAnimator, (Component), (), (),
                         (_animator, _detectionAimator, _wallHitParticle, _onShootParticle))
};

}  // namespace Trelvane::BadGuys
