#pragma once

#include <vector>

#include "base/maths/random.h"
#include "game/player/aim_chain.h"
#include "playtest/route_map.h"

namespace Playtest {

/// Chooses a dash as a practised player would: by trying aims, and weighing the enemies that each
/// cuts and the ground that it gains against the dangers on its way and where it ends.
class AimPlanner {
public:
    AimPlanner(Trelvane::Player& player, const RouteMap& route, RandomGenerator& random);

    /// The best aim, as a drag in reference units towards where the dash sets out. Whim is how much
    /// chance has a say, so that a second try goes another way.
    Vec2 Choose(float whim);

private:
    using Chain = std::vector<Trelvane::AimChain::Point>;

    /// A stretch of floor that is, or is about to be, deadly.
    struct Hazard {
        Vec2 from;
        Vec2 to;
        float radius;
        bool killsInPassing;
    };

    void NoteHazards();
    float Worth(const Chain& chain) const;
    float RiskOnTheWay(const Chain& chain) const;
    float RiskAtRest(Vec2 point, const Chain& chain) const;
    bool IsStruckAt(Vec2 point, const std::vector<const Object*>& fallen) const;

    Trelvane::Player& _player;
    const RouteMap& _route;
    RandomGenerator& _random;
    std::vector<Hazard> _hazards;
    std::vector<Trelvane::MeleeAttack*> _cones;
};

}  // namespace Playtest
