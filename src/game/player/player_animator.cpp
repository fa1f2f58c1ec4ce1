/*
 * Turns what happens to the player into animator parameters, particles and slow motion. Most
 * methods only set a trigger and leave the change of state to the animator, while `PlayIdle`
 * undoes all that a victory has set up. After a victory over anything but a boss, `_runOutStart`
 * holds the figure's local position, and as long as it is set `Update` moves the figure ahead by
 * itself. `LateUpdate` turns the model for as long as `_facesCamera` holds, after either kind of
 * victory.
 */
#include "game/player/player_animator.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/time.h"
#include "game/map/arena.h"

namespace Trelvane {
namespace {

using namespace Engine;

constexpr ParameterId kHoldBlend("hold_blend");
constexpr ParameterId kDie("die");
constexpr ParameterId kDeflect("deflect");
constexpr ParameterId kDash("dash");
constexpr ParameterId kHit("hit");
constexpr ParameterId kHitEnd("hit_end");
constexpr ParameterId kIdle("idle");
constexpr ParameterId kWon("won");

constexpr const char* kIdleState = "IdleToHold";
constexpr float kIdleFade = 0.13F;    ///< of the length of the state that it leaves
constexpr float kStruckSide = 0.35F;  ///< world units from the centre, towards the blow's source

void PlayEach(const std::vector<EffectTemplate>& effects, Vec3 position, Quat rotation) {
    for (const EffectTemplate& effect : effects) {
        PlayEffect(effect, position, rotation);
    }
}

}  // namespace

float PlayerAnimator::HoldBlend() const {
    return _mainAnimator->GetFloat(kHoldBlend);
}

void PlayerAnimator::SetHoldBlend(float blend) {
    _mainAnimator->SetFloat(kHoldBlend, blend);
}

void PlayerAnimator::TriggerDash() {
    // An end that no state was waiting for would cut this dash short.
    _mainAnimator->ResetTrigger(kIdle);
    _mainAnimator->ResetTrigger(kHitEnd);
    _mainAnimator->SetTrigger(kDash);
}

void PlayerAnimator::TriggerDashHit() {
    _mainAnimator->SetTrigger(kHit);
}

void PlayerAnimator::TriggerDashHitEnd() {
    _mainAnimator->SetTrigger(kHitEnd);
}

void PlayerAnimator::TriggerIdle() {
    _mainAnimator->SetTrigger(kIdle);
}

void PlayerAnimator::TriggerDeflect() {
    _mainAnimator->SetTrigger(kDeflect);
}

void PlayerAnimator::TriggerDie(Vec3 blow) {
    SetHoldBlend(0);
    _mainAnimator->SetTrigger(kDie);
    const Vec3 way(Math::Normalized(Vec2(blow)), 0);
    const Quat along = Math::RotationAboutZ(Math::AngleFromUp(way));
    // These effects belong to the figure and are turned and replayed where they are; the templates
    // below are played on the side that was struck.
    for (const Ref<ParticleSystem>& effect : _onDeathParticles) {
        effect->GetTransform().SetRotation(along);
        effect->Play();
    }
    PlayEach(_onStruckParticles, Position() - way * kStruckSide, along);
}

void PlayerAnimator::TriggerVictory(bool isBoss) {
    // A start already stored is kept: by a second call the figure may have run ahead, and
    // `PlayIdle` would put it back in the wrong place. A boss victory stores none, so the figure
    // stays put.
    if (!isBoss && !_runOutStart) {
        _runOutStart = GetTransform().LocalPosition();
    }
    _currentSpeed = _playerSpeed;
    _facesCamera = true;
    _mainAnimator->SetTrigger(kDash);
    _mainAnimator->SetBool(kWon, true);
    StartRoutine(SlowMoRoutine());
}

void PlayerAnimator::FadeToIdle() {
    _mainAnimator->CrossFade(kIdleState, kIdleFade);
}

void PlayerAnimator::PlayIdle() {
    // The exchange also empties `_runOutStart`, which stops the movement in `Update` and keeps a
    // second call from moving the figure again.
    if (const std::optional<Vec3> start = std::exchange(_runOutStart, std::nullopt)) {
        GetTransform().SetLocalPosition(*start);
    }
    // Ends a `SlowMoRoutine` still waiting, whose late fade to idle would otherwise break into the
    // next run.
    StopAllRoutines();
    _facesCamera = false;
    _mainSkin->GetTransform().SetLocalRotation(Math::kNoRotation);
    _mainAnimator->SetBool(kWon, false);
    TriggerIdle();
    _mainAnimator->Play(kIdleState);
}

void PlayerAnimator::BeginDash() {
    PlayEach(_onDashParticles, Position(), Math::kNoRotation);
}

void PlayerAnimator::HitEnemy(Vec3 forward) {
    PlayEach(_onEnemyHitParticles, Position(), Math::RotationAboutZ(Math::AngleFromUp(forward)));
}

void PlayerAnimator::HitWall(Vec3 normal) {
    for (const Ref<ParticleSystem>& effect : _onWallHitParticles) {
        // Drops the particles left from the last bounce, so that each hit starts the effect
        // afresh.
        effect->Clear();
        effect->Play();
    }
    PlayEach(_onWallHitParticlesTemplates, Position(), FacingOutOfWall(normal));
}

// A model without an `Animator` is refused and the old skin stays, since the other methods use
// `_mainAnimator` without a check.
void PlayerAnimator::SetSkin(SceneObject& model) {
    auto* animator = model.GetComponentInChildren<Animator>();
    if (animator == nullptr) {
        return;
    }
    model.SetParent(_mainSkin->Parent(), Keep::LocalPlacement);
    model.GetTransform().SetLocalPosition(_mainSkin->GetTransform().LocalPosition());
    model.GetTransform().SetLocalRotation(_mainSkin->GetTransform().LocalRotation());
    // A skin swapped in while the player is hidden stays hidden.
    model.SetActive(_mainSkin->IsActive());
    // Parent, placement and visibility are read from the old skin above, so it can go only now.
    DestroyNow(*_mainSkin);
    _mainSkin = model;
    _mainAnimator = animator;
}

void PlayerAnimator::Update() {
    if (!_runOutStart) {
        return;
    }
    // Worked out before the figure is put back at its start below; otherwise each frame's progress
    // would be lost.
    const Vec3 wanted = Position() + _animatorHolder->Up() * _currentSpeed * Time::Delta();
    // The floor of 0 keeps the figure from running backwards: from a speed of 6 with a decrease of
    // 3, it stands still after two game seconds.
    _currentSpeed = std::max(_currentSpeed - _playerSpeedDecreaseFactor * Time::Delta(), 0.0F);

    // The player may still be dashing, and the figure that runs ahead stays on its side of a wall.
    GetTransform().SetLocalPosition(*_runOutStart);
    // `Position()` is now the start of the run, so the test covers the whole way run so far and
    // not just this frame's step.
    const std::optional<RayHit> wall = Arena::FirstWallBetween(Position(), wanted);
    SetPosition(wall ? Vec3(wall->point, wanted.z) : wanted);
}

void PlayerAnimator::LateUpdate() {
    if (_facesCamera) {
        TurnToCamera();
    }
}

void PlayerAnimator::TurnToCamera() {
    Transform& model = _mainSkin->GetTransform();
    // Cancels the holder's turn: 90 degrees there gives -90 here.
    const Quat facingUp = glm::inverse(_animatorHolder->LocalRotation());
    // Closes the same share of the gap in the same time at any frame rate: about 63% after
    // `_turnTime`, whether in one frame or ten. Unscaled time keeps the turn at full pace during
    // the slow motion, and the minimum avoids dividing by zero.
    const float share = 1 - std::exp(-Time::UnscaledDelta() / std::max(_turnTime, 1e-3F));
    model.SetLocalRotation(glm::slerp(model.LocalRotation(), facingUp, share));
}

Routine PlayerAnimator::SlowMoRoutine() {
    Time::SetScale(_startSlowMoValue);
    // Counted in real seconds, so the scale set above does not stretch the wait.
    co_await RealSeconds(_slowMoTime);
    Time::SetScale(1);
    SetHoldBlend(0);
    FadeToIdle();
}

}  // namespace Trelvane
