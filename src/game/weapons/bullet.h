#pragma once

#include <array>

#include "base/maths/curve.h"
#include "game/effects.h"
#include "game/weapons/i_bullet.h"

namespace Trelvane::Weapons::Bullets {

/// A projectile that flies straight, and bounces off a player who survives it. It colours the first
/// mesh, trail and outline in its hierarchy.
class Bullet : public IBullet {
public:
    void SetInitialPosition(Vec3 position) { SetPosition(position); }
    void SetTarget(Vec3 target);
    void SetTrajectory(Vec3 trajectory) { _trajectory = trajectory; }
    virtual void SetSpeed(float speed) { _speed = speed; }

    Vec3 GetTrajectory() const override { return _trajectory; }
    bool Deflectable() const override { return _deflectable; }
    bool IsDeflected() const { return _deflected; }

    /// Once at most, and give or take 30 degrees. From then on it is harmless and at full speed.
    void Deflect() override { Deflect(-_trajectory); }
    void Deflect(Vec3 normal);

private:
    void OnCreate() override;
    void Update() override;
    void TryHitPlayer(Player& player) override;
    void OnStopped() override;
    void LookAhead(Vec3 from, Vec3 step);
    void SetColors(std::size_t index);

    bool _deflectable = false;
    float _speed = 0;  ///< world units a game second

    // Each as it is fired, then once deflected.
    std::array<Color, 2> _meshColors;
    std::array<Gradient, 2> _trailColors;
    std::array<Color, 2> _outlineColors;

    EffectTemplate _wallHitFx;  ///< may be unset

    Vec3 _trajectory{0};
    float _initialTime = 0;  ///< of the trail
    Ref<Engine::MeshRenderer> _meshRenderer;
    Ref<Engine::TrailRenderer> _trailRenderer;
    Ref<Engine::Outline> _outline;
    bool _deflected = false;

    BOOST_DESCRIBE_CLASS(Bullet, (IBullet), (), (),
                         (_deflectable, _speed, _meshColors, _trailColors, _outlineColors,
                          _wallHitFx))
};

}  // namespace Trelvane::Weapons::Bullets
