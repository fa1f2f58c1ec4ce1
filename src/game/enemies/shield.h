#pragma once

#include "game/enemies/cone_zone.h"

namespace Trelvane {

/// The side of an enemy that the aim bounces off. It must reach beyond the enemy's dash zone.
class Shield final : public ConeZone {
public:
    static constexpr float RANGE_ANGLE = 45;

    float RangeAngle() const override { return RANGE_ANGLE; }

    BOOST_DESCRIBE_CLASS(Shield, (ConeZone), (), (), ())
};

}  // namespace Trelvane
