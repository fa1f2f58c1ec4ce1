#pragma once

#include <vector>

#include "engine/scene/method_call.h"
#include "game/player/aim_display.h"

namespace Trelvane {

/// The hero: aims while the finger is held, dashes along the aim on release, and wins or dies.
/// A run has one outcome, and the first stands until the next `Init`.
class Player final : public Engine::Component, public Engine::TriggerListener {
public:
    using Destination = AimChain::Destination;
    using DashPoint = AimChain::Point;

    static constexpr std::string_view TAG = "Player";

    /// The player that a collider is tagged as; null for any other collider.
    static Player* Of(const Engine::Collider& collider);

    /// Readies it for a new run, wherever it stands.
    void Init();
    /// Puts it somewhere without touching, or leaving a trail over, what lies between.
    void PlaceAt(Vec3 position);

    void EnableInput(bool enabled);
    bool IsInputEnabled() const;

    /// The messages of `PlayerInput`.
    void BeginDragCall(Vec3 drag);
    void DraggingCall(Vec3 drag);
    void EndDragCall(Vec3 drag);

    /// Builds the chain that a dash would follow, and gives its number of points.
    int CreateAimChain(Vec3 origin, Vec3 direction, float maxDistance);
    const std::vector<DashPoint>& CurrentAimChain() const { return _currentAimChain.Points(); }

    void LookTowards(Vec3 direction);

    /// Both take the direction in which the attack travels. Gives whether it killed.
    bool HitByRangeAttack(Vec3 direction);
    void HitByMeleeAttack(Vec3 direction);

    void Win(bool isBoss);

    /// Back to where it died, and out of harm's reach for three game seconds.
    void Revived();

    bool Dead() const { return _dead; }
    bool HasWon() const { return _hasWon; }
    bool IsDashing() const { return _dashRoutine.IsRunning(); }

    /// Since `Init`: the dashes, and the game seconds spent aiming each.
    int DashCount() const { return static_cast<int>(_aimingTimes.size()); }
    const std::vector<float>& AimingTimes() const { return _aimingTimes; }

    Engine::WiredEvent<> firstPress;  ///< once after each `Init`
    Event<> playerWin;
    Event<> playerDiesByBullet;
    Event<> playerDiesByCloseAttack;
    Event<int> playerDashed;             ///< with the hits of a combo, as it is shown
    Event<BadGuys::Enemy&> enemyKilled;  ///< on every hit, deadly or not

    bool immortal = false;

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    /// A drag as a share of a full aim.
    float PullOf(Vec3 drag) const {
        return glm::length(drag) / _inputScaleFactor / _maxAimDistance;
    }
    void StopAiming();

    bool HasOutcome() const { return _dead || _hasWon; }
    bool IsInvulnerable() const { return immortal || _justRevived; }
    void Die(Vec3 direction);
    Routine DieRoutine(Vec3 direction);

    // The dash and its combo, in player_dash.cpp.
    Routine DashRoutine(std::vector<DashPoint> chain);
    void BeginDash(bool hitsEnemies);
    Routine Travel(Vec3 destination);
    Routine MoveTo(Vec3 destination, float speed);
    void MeetBullet(const Engine::Collider& collider);
    Routine Arrive(DashPoint point, Vec3 direction);
    Routine HitEnemyRoutine(Ref<BadGuys::Enemy> enemy, Vec3 direction);
    void EndDash(bool hitEnemies);
    void RestartComboRoutine();
    Routine ComboRoutine();
    void TryShowCombo();

    Ref<PlayerAnimator> _playerAnimator;
    Ref<Camera::ScreenShaker> _screenShaker;
    float _enemyHitScreenShakeStrength = 0;
    float _wallHitScreenShakeStrength = 0;
    float _enemyHitFreezeTime = 0;  ///< real seconds
    float _deathFreezeTime = 0;     ///< real seconds
    float _timeFreezeScale = 0;     ///< the time scale of a hit freeze
    Ref<Engine::Transform> _animatorHolder;
    Engine::Template<DashAimer> _dashAimer;
    Ref<StatusAnimator> _statusAnimator;  ///< may be unset
    Ref<Camera::SmoothFollow> _smoothFollow;
    float _inputScaleFactor = 1;           ///< reference units of drag for each world unit of aim
    float _maxAimDistance = 1;             ///< world units
    int _dashAimersCount = 0;              ///< the most segments drawn
    int _maxBounceCount = 0;               ///< the most casts of a chain
    float _enemyTimeScale = 1;             ///< while it is not dashing
    float _speed = 1;                      ///< world units a game second
    float _deathSpeed = 1;                 ///< of the knock-back, likewise
    float _screenShakeProbability = 0.3F;  ///< that a hit freezes time
    float _comboCd = 0;                    ///< real seconds in which the next dash joins a combo

    AimChain _currentAimChain;
    AimDisplay _aimDisplay;
    std::vector<float> _aimingTimes;
    double _aimingTime = 0;  ///< game time at the last press
    bool _awaitsFirstPress = false;
    bool _hasAimed = false;  ///< since the last press

    RoutineHandle _dashRoutine;
    RoutineHandle _comboRoutine;
    RoutineHandle _dieRoutine;
    Vec3 _currentForward{0};
    int _enemyBeingKilled = 0;  ///< the hits of the running combo
    bool _dashing = false;
    bool _immuneToBullet = false;
    bool _immuneToCloseAttack = false;

    bool _dead = false;
    bool _hasWon = false;
    bool _justRevived = false;
    Vec3 _deathPosition{0};

    BOOST_DESCRIBE_CLASS(
        Player, (Component),
        (firstPress, immortal, EnableInput, BeginDragCall, DraggingCall, EndDragCall, Revived), (),
        (_playerAnimator, _screenShaker, _enemyHitScreenShakeStrength, _wallHitScreenShakeStrength,
         _enemyHitFreezeTime, _deathFreezeTime, _timeFreezeScale, _animatorHolder, _dashAimer,
         _statusAnimator, _smoothFollow, _inputScaleFactor, _maxAimDistance, _dashAimersCount,
         _maxBounceCount, _enemyTimeScale, _speed, _deathSpeed, _screenShakeProbability, _comboCd))
};

}  // namespace Trelvane
