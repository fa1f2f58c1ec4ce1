#include "game/weapons/landmine_thrower.h"

#include <cmath>

#include "base/maths/interpolation.h"
#include "engine/time.h"
#include "game/enemies/enemy_animator.h"
#include "game/weapons/disposable_items.h"
#include "game/weapons/landmine.h"

namespace Trelvane::Weapons {

void LandmineThrower::Shoot(const Shot& shot) {
    shot.animator.TriggerShoot();
    _currentGunNuzzle = shot.gunNuzzle;
    _currentPlayerPosition = shot.player;
}

void LandmineThrower::StopShooting() {
    StopAllRoutines();
    // The animation of a throw that has begun plays on, and must then throw nothing.
    _currentGunNuzzle = nullptr;
}

void LandmineThrower::ArmExtend() {
    if (_currentGunNuzzle && _currentPlayerPosition) {
        StartRoutine(
            ThrowRoutine(_currentGunNuzzle->Position(), _currentPlayerPosition->Position()));
    }
}

Routine LandmineThrower::ThrowRoutine(Vec3 from, Vec3 to) {
    const Ref<Engine::SceneObject> trail = _trailTemplate.Instantiate({from});
    // A throw that is cut short leaves its trail, until the run's leftovers are cleared.
    DisposableItems::AddDisposable(*trail);
    for (float elapsed = 0; elapsed < _airTime;) {
        elapsed += Engine::Time::UnscaledDelta();
        const float progress = std::sin(Math::Clamp01(elapsed / _airTime) * glm::half_pi<float>());
        trail->GetTransform().SetPosition(Math::Lerp(from, to, progress));
        co_await NextFrame();
        if (!trail) {
            co_return;
        }
    }
    DisposableItems::OnDestroyed(*trail);
    Engine::Destroy(*trail);
    _landmineTemplate.Instantiate({to});
}

}  // namespace Trelvane::Weapons
