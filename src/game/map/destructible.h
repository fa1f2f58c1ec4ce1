#pragma once

#include "engine/physics/collider.h"
#include "game/effects.h"

namespace Trelvane::Destructible {

/// A prop that breaks when the player, a flung enemy or a projectile touches it.
class Destructible : public Engine::Component, public Engine::TriggerListener {
public:
    static constexpr std::string_view TAG = "Destructible";

    /// Removes what is left of every broken prop's effect.
    static void CleanAll();

    /// Breaks it, once, and with it any group that it is in.
    void Die();
    void GoingThrough() { Die(); }

protected:
    virtual void OnDeath() {}

private:
    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    EffectTemplate _destructionFx;  ///< may be unset
    float _hitScreenShakeStrength = 0;

    bool _isDead = false;
    bool _shouldDie = false;
    Ref<Camera::ScreenShaker> _screenShaker;

    BOOST_DESCRIBE_CLASS(Destructible, (Component), (Die), (),
                         (_destructionFx, _hitScreenShakeStrength))
};

/// These two count how many of their kind were ever broken.
class Crate final : public Destructible {
    void OnDeath() override;

    BOOST_DESCRIBE_CLASS(Crate, (Destructible), (), (), ())
};

class TutoDirection final : public Destructible {
    void OnDeath() override;

    BOOST_DESCRIBE_CLASS(TutoDirection, (Destructible), (), (), ())
};

}  // namespace Trelvane::Destructible
