/*
 * Picks at random among the boosts whose bit is not set yet, and does nothing when both are
 * active.
 */
#include "game/map/boost_system.h"

#include <vector>

#include "base/maths/random.h"

namespace Trelvane::Boost {

void BoostSystem::PickRandomBoost() {
    std::vector left{BoostName::GAIN_1, BoostName::GAIN_2};
    std::erase_if(left, [&](BoostName name) { return IsActive(name); });
    if (!left.empty()) {
        PickBoost(left[Random::Range(0, static_cast<int>(left.size()))]);
    }
}

}  // namespace Trelvane::Boost
