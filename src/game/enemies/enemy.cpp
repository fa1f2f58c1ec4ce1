/*
 * Runs an enemy from its creation to its death. Each frame it senses the player, picks an angle to
 * face, tries its melee attacks and then eases the graphic towards that angle. Hits lead through
 * Kill() to a fling that a routine carries out over several frames. A registry and a time scale
 * are shared by the enemies, and an enemy leaves the registry when it dies, before its object is
 * gone.
 */
#include "game/enemies/enemy.h"

#include "base/context.h"
#include "base/maths/interpolation.h"
#include "base/maths/random.h"
#include "engine/render/outline.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "game/enemies/boss_level.h"
#include "game/enemies/enemy_animator.h"
#include "game/enemies/melee_attack.h"
#include "game/enemies/shield.h"
#include "game/map/arena.h"
#include "game/player/player.h"
#include "game/saved_number.h"
#include "game/weapons/shooting_routine.h"
#include "game/weapons/weapon.h"

namespace Trelvane::BadGuys {
namespace {

using namespace Engine;

constexpr const char* kDestroyedKey = "ENEMY_DESTROYED_LIFETIME";
constexpr float kFieldOfView = 9;    ///< degrees to either side of the facing
constexpr float kFlingScatter = 30;  ///< degrees to either side of the blow
constexpr std::size_t kFlingHits = 64;
constexpr float kWallHitMoment = 0.6F;  ///< of the fling's duration

struct Enemies {
    std::vector<Ref<Enemy>> current;
    float timeScale = 1;
};

}  // namespace

// Returned by value, so that a caller can loop over it while Clear() erases from the registry
// itself.
std::vector<Ref<Enemy>> Enemy::AllEnemy() {
    return State<Enemies>().current;
}

int Enemy::TotalEnemyCount() {
    return static_cast<int>(State<Enemies>().current.size());
}

int Enemy::EnemyDestroyedLifetimeCount() {
    return SavedNumber{kDestroyedKey}.Get();
}

float Enemy::TimeScale(bool isFixed) {
    return isFixed ? 1 : State<Enemies>().timeScale;
}

void Enemy::SetTimeScale(float scale) {
    State<Enemies>().timeScale = scale;
}

void Enemy::StartShooting() {
    if (!_shootingRoutine || _shootingRoutine->shooting) {
        return;
    }
    // A boss's rate is set before the routine starts, so that its first shots use it already.
    if (_bossLevel && _bossLevel->ChangeFireRate()) {
        _shootingRoutine->SetShootingRate(_bossLevel->GetFireRate());
    }
    _shootingRoutine->StartShooting(_fixedTimescale);
}

void Enemy::StopShooting() {
    if (_shootingRoutine) {
        _shootingRoutine->StopShooting();
    }
    StopShoot();
}

void Enemy::Clear() {
    // Erasing by value does nothing when the enemy has left already, as when OnDestroy() follows
    // Kill().
    std::erase(State<Enemies>().current, Ref(*this));
}

void Enemy::Select(bool selected, bool immuneToClose) {
    if (!_dashZone || _isDead) {
        return;
    }
    _selectZone->SetActive(!selected);
    _selectedHitZone->SetActive(selected);
    ShowMood(selected ? Mood::Selected : Mood::Idle);
    if (HasCloseRange()) {
        _mainMeleeAttack->SetImmunity(immuneToClose);
    }
}

bool Enemy::IsInShieldRange(Vec3 point) const {
    return _shield && _shield->IsInRange(point);
}

bool Enemy::IsInRange(Vec3 point) const {
    return _mainMeleeAttack && _mainMeleeAttack->IsInRange(point);
}

// Further hits on a dead enemy still lower the count, but Kill() returns at once.
void Enemy::Hit(Vec3 direction) {
    if (--_currentHp <= 0) {
        Kill(direction);
    }
}

void Enemy::Kill(Vec3 direction) {
    // Set before anything else, so that a second call, even one made from the steps below, cannot
    // count the death or the boss's end twice.
    if (std::exchange(_isDead, true)) {
        return;
    }
    // A direct kill may find hit points left: 3 become 0, while a count below zero stays. Update()
    // relies on this to stop.
    _currentHp = std::min(_currentHp, 0);
    if (_bossLevel) {
        _bossLevel->KillBoss();
    }
    Clear();
    SavedNumber{kDestroyedKey}.Add(1);
    StopShooting();
    if (_weapon) {
        _weapon->CleanBullets();
    }
    Destroy(*_dashZone);
    if (_mainMeleeAttack) {
        _mainMeleeAttack->Clear();
    }
    ShowMood(Mood::Dead);
    // A blow at 90 degrees flings the enemy somewhere between 60 and 120.
    Fling(
        Math::DirectionAt(Math::AngleOf(direction) + Random::Range(-kFlingScatter, kFlingScatter)));
}

void Enemy::PreShoot() {
    if (_weapon) {
        _weapon->PreShoot(*_enemyAnimator);
    }
}

void Enemy::Shoot(bool fixedTimescale) {
    if (_weapon && _player) {
        _weapon->Shoot({*_enemyAnimator, _graphicHolder->Up(), *_gunNuzzle, _player->GetTransform(),
                        fixedTimescale});
    }
}

void Enemy::StopShoot() {
    if (_weapon) {
        _weapon->StopShooting();
    }
}

void Enemy::OnCreate() {
    State<Enemies>().current.emplace_back(*this);
    _player = FindComponent<Player>();
    // The attacks are gathered before Select(), which asks HasCloseRange() whether there is an
    // immunity to show.
    for (MeleeAttack* attack : Owner().GetComponentsInChildren<MeleeAttack>()) {
        _subMeleeAttacks.emplace_back(attack);
    }
    _currentHp = _maxHp;
    Select(false, false);
    TakeInitialFacing();
    _shootingRoutine = Owner().GetComponent<ShootingRoutine>();
    if (_shootingRoutine) {
        _shootingRoutine->Init(*this);
    }
    if (_bossLevel && _bossLevel->ChangeLookSpeed()) {
        _lookSpeed = _bossLevel->GetLookSpeed();
    }
}

void Enemy::Update() {
    // From here on the death routine alone moves the enemy, and it neither turns nor strikes.
    if (_currentHp <= 0) {
        return;
    }
    Sense();
    const bool canAim = _shootingRoutine && _shootingRoutine->CanAim();
    _enemyAnimator->SetAim(canAim);
    if (_player) {
        if (canAim && !_noAim) {
            LookTowards(_player->Position() - Position());
        }
        TryMeleeAttacks();
    }
    Turn();
}

void Enemy::TakeInitialFacing() {
    switch (_lookBehaviour) {
        case LookBehaviour::RANDOM:
            LookTowards(
                {Random::Shared().InsideUnitCircle().x, Random::Shared().InsideUnitCircle().y, 0});
            break;
        case LookBehaviour::MELEE:
            if (_shield) {
                LookTowards(_shield->Direction());
            }
            break;
        case LookBehaviour::FIXED:
            LookTowards(_graphicHolder->Up());
            // The current angle is set as well as the target, so a fixed enemy does not begin by
            // turning. The other behaviours ease from 0 to their target.
            _currentAngle = Math::AngleFromUp(_graphicHolder->Up());
            break;
    }
}

void Enemy::Sense() {
    // Without a player the vector is zero and the three flags come out false. Sight is tested
    // last, so no ray is cast for a player who is dead or out of range.
    const Vec3 towardsPlayer = _player ? _player->Position() - Position() : Vec3(0);
    isInRange = _player && glm::length(towardsPlayer) <= _shootingRange;
    isInLineOfSightUpdated = isInRange && !_player->Dead() && CanSee(towardsPlayer);
    isInFieldOfViewUpdated =
        _player && Math::Angle(towardsPlayer, _graphicHolder->Up()) < kFieldOfView;
}

bool Enemy::CanSee(Vec3 towardsPlayer) const {
    const std::optional<RayHit> hit =
        Physics::Cast({Position(), towardsPlayer, _shootingRange}, Arena::Obstacles());
    // Hitting nothing counts as not seeing; the ray has to meet the player, not merely miss the
    // walls.
    return hit && hit->HasTag(Player::TAG);
}

// Within the main attack's distance the sub-attacks are not tried. If the player is there but
// outside its cone, as when coming from behind, the sub-attacks are dropped for good, and
// HasCloseRange() is false from then on.
void Enemy::TryMeleeAttacks() {
    const Vec3 target = _player->Position();
    if (_mainMeleeAttack && _mainMeleeAttack->IsInDistance(target)) {
        if (_mainMeleeAttack->TryAttack(target)) {
            Strike(target);
        } else {
            ShutDown();
        }
        return;
    }
    for (const Ref<MeleeAttack>& attack : _subMeleeAttacks) {
        if (attack && attack->TryAttack(target)) {
            Strike(target);
        }
    }
}

void Enemy::Strike(Vec3 target) {
    // Read before the blow, so that the animation plays on the change from alive to dead and not
    // again for a player who lies in the cone.
    const bool wasDead = _player->Dead();
    _player->HitByMeleeAttack(target - Position());
    // The blow that kills is swung where the player can see it.
    if (!wasDead && _player->Dead()) {
        _enemyAnimator->TriggerStrike();
    }
}

void Enemy::Turn() {
    // The velocity is carried from one frame to the next by the smoothing, so nothing else should
    // write to it.
    _currentAngle = Math::SmoothDampAngle(_currentAngle, _targetAngle, _lookVelocity, _lookSpeed,
                                          Time::Delta());
    // The angles are the world's, so an enemy that was placed turned still faces what it aims at.
    _graphicHolder->SetRotation(Math::RotationAboutZ(_currentAngle));
}

void Enemy::ShowMood(Mood mood) {
    // The order of Mood is the order of the colours in the array.
    _bodyOutline->color = _outlineColors[static_cast<std::size_t>(mood)];
}

void Enemy::Fling(Vec3 direction) {
    // Looks for a wall along the whole length of the fling. With one, the flight ends at the
    // wall's point; otherwise it covers the full distance.
    if (const std::optional<RayHit> wall =
            Arena::FirstWall({Position(), direction, _deathForce}, kFlingHits)) {
        StartRoutine(DeathRoutine(Vec3(wall->point, 0), Vec3(wall->normal, 0)));
        _enemyAnimator->TriggerDieWall();
    } else {
        StartRoutine(DeathRoutine(Position() + direction * _deathForce, std::nullopt));
        _enemyAnimator->TriggerDieFloor();
    }
}

Routine Enemy::DeathRoutine(Vec3 end, std::optional<Vec3> wallNormal) {
    const Vec3 start = Position();
    // With a duration of zero the loop is skipped, so nothing is divided by zero and the enemy
    // stays in place.
    for (float elapsed = 0; elapsed < _deathLerpDuration;) {
        elapsed += Time::Delta();
        // Time is added first, so the last step may pass 1: in a flight of 0.5 seconds, a frame
        // that ends at 0.52 gives 1.04.
        const float progress = elapsed / _deathLerpDuration;
        Physics::Sweep(Owner(),
                       Math::Lerp(start, end, _deathLerpCurve.Evaluate(progress, progress)));
        if (wallNormal && progress > kWallHitMoment) {
            // Taking the normal out leaves it empty, so the effect fires once. In a flight of 0.5
            // seconds that is just after 0.3.
            _enemyAnimator->TriggerHitWall(*std::exchange(wallNormal, std::nullopt));
        }
        co_await NextFrame();
    }
}

void Enemy::DrawDesignLines(DesignLines& lines) {
    lines.Add(Position(), Position() - Math::kUp * _shootingRange, DesignLines::kRange);
}

}  // namespace Trelvane::BadGuys
