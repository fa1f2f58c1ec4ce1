/*
 * Turns what happens to an enemy into animator parameters and particle bursts. The enemy's aim and
 * death arrive here as single calls, and effects that are not set are passed over without holding
 * up the animation.
 */
#include "game/enemies/enemy_animator.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "game/effects.h"

namespace Trelvane::BadGuys {
namespace {

using Engine::ParameterId;

constexpr ParameterId kAim("aim");
constexpr ParameterId kShoot("shoot");
constexpr ParameterId kDieFloor("die_floor");
constexpr ParameterId kDieWall("die_wall");
constexpr ParameterId kHit("hit");
constexpr ParameterId kDetected("detected");

}  // namespace

void EnemyAnimator::SetAim(bool aims) {
    _animator->SetBool(kAim, aims);
}

void EnemyAnimator::TriggerShoot() {
    _animator->SetTrigger(kShoot);
    if (_onShootParticle) {
        _onShootParticle->Play();
    }
}

void EnemyAnimator::TriggerStrike() {
    _animator->SetTrigger(kShoot);
}

void EnemyAnimator::TriggerDetect() {
    if (_detectionAimator) {
        _detectionAimator->SetTrigger(kDetected);
    }
}

// Both triggers are set together: one for the hit that either death shares, and one that picks the
// wall or the floor.
void EnemyAnimator::TriggerDieWall() {
    _animator->SetTrigger(kHit);
    _animator->SetTrigger(kDieWall);
}

void EnemyAnimator::TriggerDieFloor() {
    _animator->SetTrigger(kHit);
    _animator->SetTrigger(kDieFloor);
}

void EnemyAnimator::TriggerHitWall(Vec3 normal) {
    if (_wallHitParticle) {
        // Turned before it plays, so that the burst leaves the wall from its first particle.
        _wallHitParticle->GetTransform().SetRotation(FacingOutOfWall(normal));
        _wallHitParticle->Play();
    }
}

}  // namespace Trelvane::BadGuys
