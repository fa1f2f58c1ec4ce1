#pragma once

#include "game/enemies/cone_zone.h"

namespace Trelvane {

/// The cone in which its enemy strikes the player down.
class MeleeAttack final : public ConeZone {
public:
    float RangeAngle() const override { return _rangeAngle; }
    bool TryAttack(Vec3 target) const { return IsInRange(target); }

private:
    float _rangeAngle = 0;

    BOOST_DESCRIBE_CLASS(MeleeAttack, (ConeZone), (), (), (_rangeAngle))
};

}  // namespace Trelvane
