/*
 * Fits a box collider to the flames each frame and burns the player who touches it. Entering the
 * jet burns at once; Update then repeats the burn while the two shapes overlap.
 */
#include "game/weapons/flame_hazard.h"

#include "engine/particles/particle_system.h"
#include "engine/time.h"
#include "game/map/arena.h"
#include "game/player/player.h"

namespace Trelvane::Weapons {
namespace {

using namespace Engine;

/// In game seconds: how soon the flames try again on a player who survived them and stayed.
constexpr float kBurnInterval = 0.4F;

}  // namespace

void FlameHazard::Start() {
    _jet = Owner().AddComponent<BoxCollider>();
    _jet->SetEnabled(false);
}

void FlameHazard::Update() {
    _jet->SetEnabled(_flames->IsEmitting());
    if (!_jet->IsEnabled()) {
        // Flames that are lit again grow from nothing.
        _length = 0;
        return;
    }
    FitJet();
    if (_victim && Time::Now() >= _nextBurnTime &&
        _jet->WorldShape().Overlaps(_victim->WorldShape())) {
        Burn();
    }
}

void FlameHazard::OnTriggerEnter(Collider& other) {
    // The flames may have stopped since Update last set the collider, so they are asked again.
    if (Player::Of(other) != nullptr && _flames->IsEmitting()) {
        _victim = other;
        Burn();
    }
}

void FlameHazard::FitJet() {
    _length = std::min(_length + _speed * Time::Delta(), _reach);
    if (const std::optional<RayHit> wall =
            Arena::FirstWall({Position(), GetTransform().Up(), _length})) {
        _length = wall->distance;
    }
    // The collider's size is local, so the world scale is divided out: a jet of 4 units at scale 2
    // is 2 long, and an offset of 1 keeps its near end at the origin.
    _jet->size = Vec2(_width, _length) / Vec2(GetTransform().WorldScale());
    _jet->offset = {0, _jet->size.y / 2};
    _jet->OnFieldsChanged();
}

void FlameHazard::Burn() {
    _nextBurnTime = Time::Now() + kBurnInterval;
    Player::Of(*_victim)->HitByRangeAttack(GetTransform().Up());
}

}  // namespace Trelvane::Weapons
