/*
 * Carries a projectile round its pivot: each frame turns its offset from the pivot, and its own
 * rotation, by the same angle, then sweeps it to the new place.
 */
#include "game/weapons/storm.h"

#include "engine/time.h"
#include "game/enemies/enemy.h"

namespace Trelvane::Weapons::Bullets {

void Storm::SetInitialPivotAndPosition(Vec3 position, Vec3 pivot) {
    SetPosition(position);
    _pivot = pivot;
}

void Storm::Update() {
    const float seconds = Engine::Time::Delta() * BadGuys::Enemy::TimeScale(fixedTimescale);
    // At 90 degrees a second, a frame of 0.02 seconds turns it by 1.8 degrees.
    const Quat turn = Math::RotationAboutZ(_speed * seconds);
    const Vec3 next = _pivot + turn * (Position() - _pivot);
    _trajectory = Math::Normalized(next - Position());
    GetTransform().SetRotation(turn * GetTransform().Rotation());
    Engine::Physics::Sweep(Owner(), next);
}

}  // namespace Trelvane::Weapons::Bullets
