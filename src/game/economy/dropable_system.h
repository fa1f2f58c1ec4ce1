#pragma once

#include "game/effects.h"

namespace Trelvane::Dropable {

/// Turns hits on enemies into pending coins, with a burst of particles for show.
class DropableSystem final : public Engine::Component {
public:
    void EnemyKilled(const BadGuys::Enemy& enemy);

private:
    void Drop(int count, Vec3 position);

    Ref<Money::MoneySystem> _coinSystem;
    EffectTemplate _coinTemplate;
    Vec2 _coinMultiplier{1};  ///< the fewest and the most particles for every ten coins

    BOOST_DESCRIBE_CLASS(DropableSystem, (Component), (), (),
                         (_coinSystem, _coinTemplate, _coinMultiplier))
};

}  // namespace Trelvane::Dropable
