#pragma once

#include "game/weapons/shooting_routine.h"

namespace Trelvane::BadGuys {

/// Shoots as the player comes into reach and stops as the player leaves, with no timer. One who
/// leaves during the warning leaves the flames on.
class FlamethrowerShootingRoutine final : public ShootingRoutine {
    Routine ShootRoutine() override;

    BOOST_DESCRIBE_CLASS(FlamethrowerShootingRoutine, (ShootingRoutine), (), (), ())
};

}  // namespace Trelvane::BadGuys
