/*
 * Moves a bullet by sweeping it along its trajectory each frame, then looks ahead for the player.
 * A player who survives the hit turns the bullet away, which changes its colours and frees it from
 * the enemies' time scale. From then on it no longer looks for the player.
 */
#include "game/weapons/bullet.h"

#include "base/maths/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/trail_renderer.h"
#include "engine/time.h"
#include "game/enemies/enemy.h"
#include "game/map/arena.h"
#include "game/player/player.h"

namespace Trelvane::Weapons::Bullets {
namespace {

using namespace Engine;

constexpr float kDeflectScatter = 30;  ///< degrees to either side

}  // namespace

// The bullet's own depth is left out, so a target at depth zero gives a level flight however deep
// the bullet starts.
void Bullet::SetTarget(Vec3 target) {
    _trajectory = Math::Normalized(target - Vec3(Vec2(Position()), 0));
}

void Bullet::Deflect(Vec3 normal) {
    if (!_deflectable || std::exchange(_deflected, true)) {
        return;
    }
    SetColors(1);
    // With the default normal, straight back along the flight, a bullet heading at 0 degrees
    // reflects to 180 and leaves somewhere from 150 to 210.
    _trajectory = Math::DirectionAt(Math::AngleOf(glm::reflect(_trajectory, normal)) +
                                    Random::Range(-kDeflectScatter, kDeflectScatter));
}

void Bullet::OnCreate() {
    IBullet::OnCreate();
    _meshRenderer = Owner().GetComponentInChildren<MeshRenderer>();
    _trailRenderer = Owner().GetComponentInChildren<TrailRenderer>();
    _outline = Owner().GetComponentInChildren<Outline>();
    _initialTime = _trailRenderer ? _trailRenderer->time : 0;
    SetColors(0);
}

void Bullet::Update() {
    const float pace = BadGuys::Enemy::TimeScale(fixedTimescale);
    // A slowed bullet keeps a trail of the same length in space.
    if (_trailRenderer && pace > 0) {
        _trailRenderer->time = _initialTime / pace;
    }
    const Vec3 from = Position();
    const Vec3 step = _trajectory * _speed * Time::Delta() * (_deflected ? 1 : pace);
    Physics::Sweep(Owner(), from + step);
    if (!_deflected) {
        LookAhead(from, step);
    }
}

void Bullet::TryHitPlayer(Player& player) {
    // A false result means that the player withstood the hit, so the bullet bounces off.
    if (!_deflected && !player.HitByRangeAttack(_trajectory)) {
        Deflect();
    }
}

void Bullet::OnStopped() {
    PlayEffect(_wallHitFx, Position());
}

void Bullet::LookAhead(Vec3 from, Vec3 step) {
    // From where it was, so that a wall which this step crossed still shelters the player.
    const std::optional<RayHit> hit =
        Physics::Cast(Ray::Between(from, from + 2.0F * step), Arena::Obstacles());
    if (Player* player = hit ? Player::Of(*hit->collider) : nullptr) {
        TryHitPlayer(*player);
    }
}

void Bullet::SetColors(std::size_t index) {
    if (_meshRenderer) {
        _meshRenderer->GetMaterial().color = _meshColors[index];
    }
    if (_trailRenderer) {
        _trailRenderer->gradient = _trailColors[index];
    }
    if (_outline) {
        _outline->color = _outlineColors[index];
    }
}

}  // namespace Trelvane::Weapons::Bullets
