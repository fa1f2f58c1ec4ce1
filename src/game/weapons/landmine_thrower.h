#pragma once

#include "game/weapons/weapon.h"

namespace Trelvane::Weapons {

/// Lobs a mine at the player. A shot only starts the throw animation, which calls `ArmExtend`.
class LandmineThrower final : public Weapon {
public:
    void Shoot(const Shot& shot) override;
    /// A mine in the air never lands.
    void StopShooting() override;

    void ArmExtend();

private:
    Routine ThrowRoutine(Vec3 from, Vec3 to);

    Engine::Template<Bullets::Landmine> _landmineTemplate;
    float _airTime = 0;  ///< real seconds
    Engine::Template<> _trailTemplate;

    Ref<Engine::Transform> _currentGunNuzzle;
    Ref<Engine::Transform> _currentPlayerPosition;

    BOOST_DESCRIBE_CLASS(LandmineThrower, (Weapon), (ArmExtend), (),
                         (_landmineTemplate, _airTime, _trailTemplate))
};

/// On the thrower's animated model: hands the throw animation's event on to the weapon.
class LandmineThrowerAnimator final : public Engine::Component {
public:
    void ArmExtend() { _landmineThrower->ArmExtend(); }

private:
    Ref<LandmineThrower> _landmineThrower;

    BOOST_DESCRIBE_CLASS(LandmineThrowerAnimator, (Component), (ArmExtend), (), (_landmineThrower))
};

}  // namespace Trelvane::Weapons
