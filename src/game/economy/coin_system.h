/*
 * Names the save key under which the inherited methods read and write the balance; renaming it
 * would orphan stored coins.
 */
#pragma once

#include "game/economy/money_system.h"

namespace Trelvane::Money {

/// The game's one currency.
class CoinSystem final : public MoneySystem {
public:
    std::string GetDataKey() const override { return "CURRENT_COIN_COUNT"; }

    BOOST_DESCRIBE_CLASS(CoinSystem, (MoneySystem), (), (), ())
};

}  // namespace Trelvane::Money
