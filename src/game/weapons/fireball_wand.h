#pragma once

#include "game/weapons/weapon.h"

namespace Trelvane::Weapons {

/// Fires a bullet the way its enemy faces, wherever the player is.
class FireballWand final : public Weapon {
public:
    void Shoot(const Shot& shot) override;

    BOOST_DESCRIBE_CLASS(FireballWand, (Weapon), (), (), ())
};

}  // namespace Trelvane::Weapons
