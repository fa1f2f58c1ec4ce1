#pragma once

#include <optional>
#include <vector>

#include "game/economy/lineling_skin.h"
#include "game/effects.h"

namespace Trelvane {

/// The player's figure and effects. It sits below the player, since the victory run-out moves it.
class PlayerAnimator final : public Skins::LinelingSkin {
public:
    bool Show() const { return _mainSkin->IsActiveInHierarchy(); }
    void SetShow(bool show) { _mainSkin->SetActive(show); }

    /// How far the aim is pulled: 1 at a full aim, and more beyond it.
    float HoldBlend() const;
    void SetHoldBlend(float blend);

    void TriggerDash();
    void TriggerDashHit();
    void TriggerDashHitEnd();
    void TriggerIdle();
    void TriggerDeflect();
    /// `blow` is the way that the killing hit travelled: the ink flies on along it, and the strike
    /// flashes on the side that it came from.
    void TriggerDie(Vec3 blow);

    /// A moment of slow motion and, unless a boss fell, a run-out.
    void TriggerVictory(bool isBoss);

    void FadeToIdle();
    /// At once, ending a victory and taking back its run-out.
    void PlayIdle();

    /// These three play effects.
    void BeginDash();
    void HitEnemy(Vec3 forward);
    void HitWall(Vec3 normal);

    /// Takes the model in place of the present one, unless it has no animator.
    void SetSkin(Engine::SceneObject& model) override;

private:
    void Update() override;
    void LateUpdate() override;
    /// Turns the figure, whatever its heading, to face up the level, where its victory clip faces
    /// the camera.
    void TurnToCamera();
    Routine SlowMoRoutine();

    Ref<Engine::SceneObject> _mainSkin;
    Ref<Engine::Animator> _mainAnimator;
    std::vector<EffectTemplate> _onDashParticles;
    std::vector<EffectTemplate> _onEnemyHitParticles;
    std::vector<Ref<Engine::ParticleSystem>> _onWallHitParticles;
    std::vector<EffectTemplate> _onWallHitParticlesTemplates;
    std::vector<Ref<Engine::ParticleSystem>> _onDeathParticles;  ///< turned to spray along the blow
    std::vector<EffectTemplate> _onStruckParticles;
    Ref<Engine::Transform> _animatorHolder;  ///< its up axis is the way of the run-out
    float _playerSpeed = 0;                  ///< world units a game second, as the run-out begins
    float _playerSpeedDecreaseFactor = 0;    ///< of that speed, lost each game second
    float _slowMoTime = 0;                   ///< real seconds
    float _startSlowMoValue = 1;             ///< the time scale meanwhile
    float _turnTime = 0.1F;                  ///< real seconds for the victor to come round

    float _currentSpeed = 0;
    std::optional<Vec3> _runOutStart;  ///< its local position before a run-out; none without one
    bool _facesCamera = false;         ///< from a victory until the next run

    BOOST_DESCRIBE_CLASS(PlayerAnimator, (LinelingSkin), (), (),
                         (_mainSkin, _mainAnimator, _onDashParticles, _onEnemyHitParticles,
                          _onWallHitParticles, _onWallHitParticlesTemplates, _onDeathParticles,
                          _onStruckParticles, _animatorHolder, _playerSpeed,
                          _playerSpeedDecreaseFactor, _slowMoTime, _startSlowMoValue, _turnTime))
};

}  // namespace Trelvane
