/*
 * Carries the player along a chain of points, one straight segment after another, and settles what
 * each meets. For each point the coroutine travels, deals with the bullets that lay across the
 * segment, then arrives, which breaks props and strikes an enemy or a wall. Flags set as the dash
 * begins decide how bullets are met, and are cleared as it ends. The kill count outlives the dash,
 * so that quick dashes add up to one combo.
 */
#include <algorithm>

#include "base/maths/interpolation.h"
#include "core/random/random_utils.h"
#include "engine/time.h"
#include "game/camera/screen_shaker.h"
#include "game/enemies/enemy.h"
#include "game/flow/status_animator.h"
#include "game/map/destructible.h"
#include "game/player/player.h"
#include "game/player/player_animator.h"
#include "game/weapons/i_bullet.h"

namespace Trelvane {
namespace {

using namespace Engine;
using BadGuys::Enemy;
using Pelkor::Tools::Class::RandomUtils;
using Weapons::Bullets::IBullet;

constexpr std::size_t kHitsPerSegment = 16;
constexpr float kPauseAtPoint = 0.03F;  ///< real seconds

}  // namespace

// The chain must not be empty: its first point is only the place that the first segment's
// direction is measured from, and travel begins with the second.
Routine Player::DashRoutine(std::vector<DashPoint> chain) {
    co_await NextFrame();
    const auto firstHit = std::ranges::find(chain, Destination::ENEMY, &DashPoint::dashDestination);
    const bool hitsEnemies = firstHit != chain.end();
    BeginDash(hitsEnemies);
    for (auto point = chain.begin() + 1; point != chain.end(); ++point) {
        // Only now is the first enemy's reach known to matter: one with a close-range attack takes
        // away the immunity that BeginDash gave, from this segment until the dash ends.
        if (point == firstHit) {
            _playerAnimator->TriggerDashHit();
            _immuneToCloseAttack = point->Victim() == nullptr || !point->Victim()->HasCloseRange();
        }
        co_await Travel(point->destinationPoint);
        // A player who died on the way strikes nothing at this point, and the chain goes no
        // further.
        if (_dead) {
            co_return;
        }
        Routine arrival =
            Arrive(*point, point->destinationPoint - std::prev(point)->destinationPoint);
        co_await arrival;
        co_await RealSeconds(kPauseAtPoint);
    }
    EndDash(hitsEnemies);
}

// Stopping the combo timer keeps the count from being shown in mid-dash, so that new kills join
// those still waiting. A dash that will hit no enemy gets no immunity.
void Player::BeginDash(bool hitsEnemies) {
    _dashing = true;
    Enemy::SetTimeScale(1);
    _comboRoutine.Stop();
    _immuneToBullet = hitsEnemies;
    _immuneToCloseAttack = hitsEnemies;
}

// The cast comes before the move, since afterwards the player stands at the destination and the
// ray would have no length. The bullets met are therefore those on the line at departure, and they
// are met only on arrival.
Routine Player::Travel(Vec3 destination) {
    _currentForward = destination - Position();
    LookTowards(_currentForward);
    const std::vector<RayHit> inTheWay =
        Physics::CastAll(Ray::Between(Position(), destination), kHitsPerSegment);
    co_await MoveTo(destination, _speed);
    for (const RayHit& hit : inTheWay) {
        if (hit.HasTag(IBullet::TAG)) {
            MeetBullet(*hit.collider);
        }
    }
}

// Six units at a speed of 30 take 0.2 game seconds. A destination already reached gives a duration
// of zero, so the loop, and its division, is skipped.
Routine Player::MoveTo(Vec3 destination, float speed) {
    const Vec3 start = Position();
    const float duration = glm::distance(start, destination) / speed;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        Physics::Sweep(Owner(), Math::Lerp(start, destination, elapsed / duration));
        co_await NextFrame();
    }
}

void Player::MeetBullet(const Collider& collider) {
    auto* bullet = collider.Owner().GetComponentInParent<IBullet>();
    if (bullet == nullptr) {
        return;
    }
    // An invulnerable player calls Deflect even on a bullet that cannot be deflected; `Bullet`
    // then ignores the call, and the player is still spared.
    if ((_immuneToBullet && bullet->Deflectable()) || IsInvulnerable()) {
        bullet->Deflect();
    } else {
        HitByRangeAttack(bullet->GetTrajectory());
    }
}

Routine Player::Arrive(DashPoint point, Vec3 direction) {
    for (const Ref<Destructible::Destructible>& prop : point.destructibles) {
        if (prop) {
            prop->Die();
        }
    }
    if (point.Victim() != nullptr) {
        Routine hit = HitEnemyRoutine(point.Victim(), direction);
        // A wall is known by the normal stored in place of a scene object. A point with neither
        // victim nor normal has no further effect.
        co_await hit;
    } else if (const Vec2* normal = std::get_if<Vec2>(&point.destinationSceneObject)) {
        _screenShaker->Shake(_wallHitScreenShakeStrength, 0);
        _playerAnimator->HitWall(Vec3(*normal, 0));
    }
}

Routine Player::HitEnemyRoutine(Ref<Enemy> enemy, Vec3 direction) {
    ++_enemyBeingKilled;
    enemy->Hit(direction);
    _screenShaker->Shake(_enemyHitScreenShakeStrength, 0);
    _playerAnimator->HitEnemy(_currentForward);
    enemyKilled.Raise(*enemy);
    if (RandomUtils::RandomBool(_screenShakeProbability)) {
        Time::SetScale(_timeFreezeScale);
        // The wait is in real seconds because game time is slowed meanwhile; at a scale of zero, a
        // wait in game time would not end.
        co_await RealSeconds(_enemyHitFreezeTime);
        Time::SetScale(1);
    }
}

void Player::EndDash(bool hitEnemies) {
    Enemy::SetTimeScale(_enemyTimeScale);
    _dashing = false;
    _immuneToBullet = false;
    _immuneToCloseAttack = false;
    _currentForward = Vec3(0);
    // After a hit the count waits for the combo timer, which gives another dash time to add to it.
    // A dash without a hit shows at once whatever earlier dashes gathered.
    if (hitEnemies) {
        _playerAnimator->TriggerDashHitEnd();
        RestartComboRoutine();
    } else {
        _playerAnimator->TriggerIdle();
        TryShowCombo();
    }
}

void Player::RestartComboRoutine() {
    _comboRoutine.Stop();
    _comboRoutine = StartRoutine(ComboRoutine());
}

Routine Player::ComboRoutine() {
    co_await RealSeconds(_comboCd);
    TryShowCombo();
}

// If one dash kills two and the next kills one before the timer runs out, a single combo of 3 is
// raised. The reset keeps those kills out of the next combo, and a count of zero raises nothing.
void Player::TryShowCombo() {
    if (_enemyBeingKilled == 0) {
        return;
    }
    playerDashed.Raise(_enemyBeingKilled);
    if (_statusAnimator) {
        _statusAnimator->ShowCombo(_enemyBeingKilled);
    }
    _enemyBeingKilled = 0;
}

}  // namespace Trelvane
