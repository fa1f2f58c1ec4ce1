/*
 * Carries the hero from press to dash to outcome. A press stops the running dash and starts the
 * aiming clock, each drag rebuilds the chain and passes it to the display and the camera, and a
 * release strong enough hands the chain to the dash routine. Attacks and the finish line end in
 * `Die` or `Win`, which share the `HasOutcome` guard. `Init` clears that outcome and stops the
 * routines that could reach into the next run.
 */
#include "game/player/player.h"

#include "engine/render/trail_renderer.h"
#include "engine/time.h"
#include "game/camera/screen_shaker.h"
#include "game/camera/smooth_follow.h"
#include "game/enemies/enemy.h"
#include "game/flow/status_animator.h"
#include "game/flow/stopwatch.h"
#include "game/map/arena.h"
#include "game/player/player_animator.h"
#include "game/player/player_input.h"

namespace Trelvane {
namespace {

using namespace Engine;
using BadGuys::Enemy;

constexpr int kFrameRate = 60;
constexpr float kShortestPull = 0.2F;  ///< of a full aim; anything less is no dash
constexpr float kGraceTime = 3;        ///< game seconds after a revival

constexpr float kDeathTimeScale = 0.03F;
constexpr float kKnockBackDistance = 10;   ///< world units
constexpr float kKnockBackWallGap = 0.1F;  ///< world units
constexpr std::size_t kKnockBackHits = 24;
constexpr float kTimeAfterKnockBack = 3;  ///< real seconds until time runs again

Vec3 KnockBackEnd(Vec3 start, Vec3 direction) {
    const std::optional<RayHit> wall =
        Arena::FirstWall({start, direction, kKnockBackDistance}, kKnockBackHits);
    if (!wall) {
        return start + direction * kKnockBackDistance;
    }
    // With its back to a wall already, it would be pushed the other way, perhaps into another.
    return wall->distance > kKnockBackWallGap ? Vec3(wall->point, 0) - direction * kKnockBackWallGap
                                              : start;
}

}  // namespace

Player* Player::Of(const Collider& collider) {
    return collider.HasTag(TAG) ? collider.Owner().GetComponentInParent<Player>() : nullptr;
}

void Player::Init() {
    _dieRoutine.Stop();
    // A dash goes on after a win, and must not carry the player off in the next level.
    _dashRoutine.Stop();
    _dead = false;
    _hasWon = false;
    _awaitsFirstPress = true;
    _enemyBeingKilled = 0;
    _aimingTimes.clear();
    _playerAnimator->SetShow(true);
    _playerAnimator->PlayIdle();
    StopAiming();
    Enemy::SetTimeScale(_enemyTimeScale);
}

void Player::PlaceAt(Vec3 position) {
    SetPosition(position);
    for (TrailRenderer* trail : Owner().GetComponentsInChildren<TrailRenderer>()) {
        // Cleared after the move, or the jump itself could still be drawn as a streak.
        trail->Clear();
    }
}

void Player::EnableInput(bool enabled) {
    Ref(Owner().GetComponent<PlayerInput>())->SetEnabled(enabled);
}

bool Player::IsInputEnabled() const {
    return Ref(Owner().GetComponent<PlayerInput>())->IsEnabled();
}

void Player::BeginDragCall(Vec3 /*drag*/) {
    _screenShaker->Stop();
    // Done before the check for death, so a press also ends the slow motion that `DieRoutine` has
    // set.
    Time::SetScale(1);
    _playerAnimator->SetHoldBlend(0);
    Enemy::SetTimeScale(_enemyTimeScale);
    if (_dead) {
        return;
    }
    _dashRoutine.Stop();
    _immuneToBullet = false;
    _immuneToCloseAttack = false;
    _playerAnimator->FadeToIdle();
    _aimingTime = Time::Now();
    _hasAimed = false;
    // Only a press that cuts a dash short restarts the combo; the exchange clears the flag in the
    // same step, so the next press does not do it again.
    if (std::exchange(_dashing, false)) {
        RestartComboRoutine();
    }
    if (std::exchange(_awaitsFirstPress, false)) {
        firstPress.Invoke();
    }
}

void Player::DraggingCall(Vec3 drag) {
    if (_dead) {
        return;
    }
    _hasAimed = true;
    _playerAnimator->SetHoldBlend(PullOf(drag));
    LookTowards(drag);
    CreateAimChain(Position(), drag,
                   std::min(glm::length(drag) / _inputScaleFactor, _maxAimDistance));
    _smoothFollow->SetTargetingType(true);
    // Each call replaces the targets; without this they would pile up while the finger moves.
    _smoothFollow->Clear();
    _smoothFollow->AddTargets(_aimDisplay.Show(CurrentAimChain(), _dashAimer, _dashAimersCount));
}

void Player::EndDragCall(Vec3 drag) {
    if (_dead) {
        return;
    }
    // With a scale factor of 100 and a limit of 8, the drag must be at least 160 long. A shorter
    // one drops the aim, but the press has already stopped any earlier dash.
    const bool dashes = PullOf(drag) >= kShortestPull;
    // A flick can be over before a frame has seen it held.
    if (dashes && !_hasAimed) {
        DraggingCall(drag);
    }
    // Hides the aim but leaves the chain's points alone, so the dash below can still take them.
    StopAiming();
    if (dashes) {
        _aimingTimes.push_back(static_cast<float>(Time::Now() - _aimingTime));
        _dashRoutine.Stop();
        // The routine takes the chain by value, so a rebuild during the next aim cannot change the
        // path of this dash.
        _dashRoutine = StartRoutine(DashRoutine(CurrentAimChain()));
        _playerAnimator->TriggerDash();
        _playerAnimator->BeginDash();
    }
}

int Player::CreateAimChain(Vec3 origin, Vec3 direction, float maxDistance) {
    // The casts start from `origin`, but the chain's first point is the player's own position.
    _currentAimChain.Build(Position(), {origin, direction, maxDistance},
                           {_maxBounceCount, _maxAimDistance});
    return static_cast<int>(CurrentAimChain().size());
}

void Player::LookTowards(Vec3 direction) {
    _animatorHolder->SetLocalRotation(Math::RotationAboutZ(Math::AngleFromUp(direction)));
}

bool Player::HitByRangeAttack(Vec3 direction) {
    // Checked before the outcome, so an immune player deflects bullets even after a win.
    if (_immuneToBullet || IsInvulnerable()) {
        _playerAnimator->TriggerDeflect();
        if (_statusAnimator) {
            _statusAnimator->ShowDeflect();
        }
        return false;
    }
    if (HasOutcome()) {
        return false;
    }
    // Raised while `_dead` is still false; `Die` sets it.
    playerDiesByBullet.Raise();
    Die(direction);
    return true;
}

void Player::HitByMeleeAttack(Vec3 direction) {
    if (!_immuneToCloseAttack && !IsInvulnerable() && !HasOutcome()) {
        playerDiesByCloseAttack.Raise();
        Die(direction);
    }
}

void Player::Win(bool isBoss) {
    if (HasOutcome()) {
        return;
    }
    _hasWon = true;
    _aimDisplay.HideSegments();
    playerWin.Raise();
    _playerAnimator->TriggerVictory(isBoss);
}

// Does not clear `_dead` itself; `Init` does that.
void Player::Revived() {
    PlaceAt(_deathPosition);
    _justRevived = true;
    Timer::Stopwatch::StartWatch(kGraceTime, [self = Ref(*this)] {
        // The watch may outlast the player, so the reference is checked before use.
        if (self) {
            self->_justRevived = false;
        }
    });
}

void Player::OnCreate() {
    Time::SetTargetFrameRate(kFrameRate);
    Enemy::SetTimeScale(_enemyTimeScale);
    _playerAnimator->SetShow(false);
}

void Player::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Arena::kFinishLineTag)) {
        Win(false);
    }
}

void Player::StopAiming() {
    _smoothFollow->SetTargetingType(false);
    _smoothFollow->Clear();
    _playerAnimator->SetHoldBlend(0);
    _aimDisplay.HideSegments();
}

void Player::Die(Vec3 direction) {
    // Saved before the knock-back moves the player, so that `Revived` returns it to where it was
    // struck.
    _deathPosition = Position();
    _dead = true;
    _playerAnimator->TriggerDie(direction);
    // The blow travels along `direction`, so the player turns to face its source.
    LookTowards(-direction);
    _aimDisplay.HideSegments();
    _comboRoutine.Stop();
    _dashRoutine.Stop();
    // Flattened and brought to unit length because `KnockBackEnd` multiplies it by a distance: (3,
    // 4, 0) becomes (0.6, 0.8, 0).
    _dieRoutine = StartRoutine(DieRoutine(Vec3(Math::Normalized(Vec2(direction)), 0)));
}

Routine Player::DieRoutine(Vec3 direction) {
    Time::SetScale(kDeathTimeScale);
    // The waits count real time: at a scale of 0.03, three game seconds would last 100 real ones.
    co_await RealSeconds(_deathFreezeTime);
    co_await MoveTo(KnockBackEnd(Position(), direction), _deathSpeed);
    co_await RealSeconds(kTimeAfterKnockBack);
    Time::SetScale(1);
}

}  // namespace Trelvane
