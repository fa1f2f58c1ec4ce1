#pragma once

#include <array>
#include <vector>

#include "base/maths/curve.h"
#include "engine/physics/physics.h"
#include "engine/render/design_lines.h"
#include "game/declarations.h"

namespace Trelvane::BadGuys {

/// Every enemy, bosses included: watches the player, turns to aim, strikes with its melee attacks,
/// and is flung away when its hit points run out. Its shooting routine decides when it fires.
class Enemy final : public Engine::Component, public Engine::DesignAid {
public:
    enum class LookBehaviour { RANDOM, MELEE, FIXED };
    BOOST_DESCRIBE_NESTED_ENUM(LookBehaviour, RANDOM, MELEE, FIXED)

    enum class EnemyType { REGULAR, BOSS };
    BOOST_DESCRIBE_NESTED_ENUM(EnemyType, REGULAR, BOSS)

    static constexpr std::string_view TAG = "Enemy";           ///< what the aim chain hits
    static constexpr std::string_view BODY_TAG = "EnemyBody";  ///< what breaks props

    /// A copy of the registry of living enemies.
    static std::vector<Ref<Enemy>> AllEnemy();
    static int TotalEnemyCount();
    static int EnemyDestroyedLifetimeCount();

    /// The pace of shooting and projectiles, on top of the game's: a crawl unless the player is
    /// dashing. Whatever is fixed keeps a pace of 1.
    static float TimeScale(bool isFixed = false);
    static void SetTimeScale(float scale);

    /// Does nothing when it is shooting already.
    void StartShooting();
    void StopShooting();

    /// Takes it out of the registry.
    void Clear();

    /// Shows whether the aim passes through it.
    void Select(bool selected, bool immuneToClose);

    bool HasCloseRange() const { return _mainMeleeAttack && !_subMeleeAttacks.empty(); }
    bool IsInShieldRange(Vec3 point) const;
    /// Whether the main melee attack covers a point.
    bool IsInRange(Vec3 point) const;

    /// Both take the direction of the blow. An enemy dies only once.
    void Hit(Vec3 direction);
    void Kill(Vec3 direction);

    /// From the shooting routine to the weapon, if it has one.
    void PreShoot();
    void Shoot(bool fixedTimescale);
    void StopShoot();

    /// Begins to turn that way.
    void LookTowards(Vec3 direction) { _targetAngle = Math::AngleFromUp(direction); }

    int CurrentHp() const { return _currentHp; }
    EnemyType CurrentEnemyType() const { return _currentEnemyType; }

    // What it senses of the player in this frame.
    bool isInRange = false;
    bool isInLineOfSightUpdated = false;
    bool isInFieldOfViewUpdated = false;

private:
    enum class Mood { Idle, Selected, Dead };

    void OnCreate() override;
    void OnDestroy() override { Clear(); }
    void Update() override;
    void DrawDesignLines(Engine::DesignLines& lines) override;

    void TakeInitialFacing();
    void Sense();
    bool CanSee(Vec3 towardsPlayer) const;
    void TryMeleeAttacks();
    void Strike(Vec3 target);
    void ShutDown() { _subMeleeAttacks.clear(); }
    void Turn();
    void ShowMood(Mood mood);
    void Fling(Vec3 direction);
    Routine DeathRoutine(Vec3 end, std::optional<Vec3> wallNormal);

    Ref<Engine::Transform> _graphicHolder;  ///< its up axis is the facing
    Ref<EnemyAnimator> _enemyAnimator;
    int _maxHp = 1;
    Ref<Engine::SceneObject> _dashZone;         ///< destroyed at death
    Ref<Engine::SceneObject> _selectZone;       ///< shown while it is not selected
    Ref<Engine::SceneObject> _selectedHitZone;  ///< shown while it is
    Ref<Weapons::Weapon> _weapon;               ///< may be unset
    float _shootingRange = 0;                   ///< world units
    float _deathForce = 0;                      ///< world units that it is flung
    Ref<MeleeAttack> _mainMeleeAttack;          ///< may be unset
    Ref<Shield> _shield;                        ///< may be unset
    Curve _deathLerpCurve;
    Ref<Engine::Outline> _bodyOutline;
    std::array<Color, 3> _outlineColors;  ///< idle, selected, dead
    float _deathLerpDuration = 0;         ///< game seconds
    Ref<Engine::Transform> _gunNuzzle;
    float _lookSpeed = 0;  ///< seconds of smoothing: the more, the slower it turns
    bool _noAim = false;
    LookBehaviour _lookBehaviour = LookBehaviour::RANDOM;
    bool _fixedTimescale = false;
    EnemyType _currentEnemyType = EnemyType::REGULAR;
    Ref<BossLevel> _bossLevel;  ///< set on bosses

    int _currentHp = 0;
    bool _isDead = false;
    std::vector<Ref<MeleeAttack>> _subMeleeAttacks;
    Ref<Player> _player;
    Ref<ShootingRoutine> _shootingRoutine;
    float _currentAngle = 0;
    float _targetAngle = 0;
    float _lookVelocity = 0;

    BOOST_DESCRIBE_CLASS(Enemy, (Component), (StartShooting, StopShooting), (),
                         (_graphicHolder, _enemyAnimator, _maxHp, _dashZone, _selectZone,
                          _selectedHitZone, _weapon, _shootingRange, _deathForce, _mainMeleeAttack,
                          _shield, _deathLerpCurve, _bodyOutline, _outlineColors,
                          _deathLerpDuration, _gunNuzzle, _lookSpeed, _noAim, _lookBehaviour,
                          _fixedTimescale, _currentEnemyType, _bossLevel))
};

}  // namespace Trelvane::BadGuys
