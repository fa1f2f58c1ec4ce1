/*
 * Breaks a prop once and keeps track of the effects left behind. A touch only sets a flag, and
 * Update then calls Die, which breaks the group too, plays the effect, destroys the object, shakes
 * the screen and lets the subclass count. The effect copies are held in shared state, so CleanAll
 * can reach them after their props are gone.
 */
#include "game/map/destructible.h"

#include "base/context.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "game/camera/screen_shaker.h"
#include "game/enemies/enemy.h"
#include "game/map/destructible_group.h"
#include "game/player/player.h"
#include "game/saved_number.h"
#include "game/weapons/i_bullet.h"

namespace Trelvane::Destructible {
namespace {

using namespace Engine;

struct DestructionFxs {
    std::vector<Ref<ParticleSystem>> copies;
};

}  // namespace

void Destructible::CleanAll() {
    // The shared list is emptied before the loop, so a second call finds nothing to do.
    for (const Ref<ParticleSystem>& effect : std::exchange(State<DestructionFxs>().copies, {})) {
        if (effect) {
            effect->Clear();
            Destroy(effect->Owner());
        }
    }
}

void Destructible::Die() {
    // Set before the group is told, because the group calls Die on this prop again, and that call
    // must return at once or the effect and the count would come twice.
    if (std::exchange(_isDead, true)) {
        return;
    }
    if (auto* group = Owner().GetComponentInParent<DestructibleGroup>()) {
        group->GoingThrough();
    }
    if (ParticleSystem* effect = PlayEffect(_destructionFx, Position())) {
        // Copies that have played out are gone already.
        std::vector<Ref<ParticleSystem>>& copies = State<DestructionFxs>().copies;
        std::erase_if(copies, std::logical_not());
        copies.emplace_back(effect);
    }
    Destroy(Owner());
    if (_screenShaker) {
        _screenShaker->Shake(_hitScreenShakeStrength, 0);
    }
    OnDeath();
}

void Destructible::OnCreate() {
    _screenShaker = FindComponent<Camera::ScreenShaker>();
}

void Destructible::Update() {
    if (_shouldDie) {
        Die();
    }
}

void Destructible::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Player::TAG) || other.HasTag(BadGuys::Enemy::BODY_TAG) ||
        other.HasTag(Weapons::Bullets::IBullet::TAG)) {
        _shouldDie = true;
    }
}

void Crate::OnDeath() {
    SavedNumber{"CRATE_DESTROYED_LIFETIME"}.Add(1);
}

void TutoDirection::OnDeath() {
    SavedNumber{"TUTO_ARROW_DESTROYED_LIFETIME"}.Add(1);
}

}  // namespace Trelvane::Destructible
