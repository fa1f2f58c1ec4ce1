#pragma once

#include "engine/scene/component.h"
#include "game/declarations.h"
#include "game/flow/game_mode.h"

namespace Trelvane {

/// The display of a run: how far the player has come and, in a gold level, the pending coins.
class InGameHud final : public Engine::Component {
public:
    void Setup(GameMode mode);
    /// All that it shows is rewritten each frame, so there is nothing to reset.
    void ResetHud() {}
    /// From 0 to 1.
    void SetProgression(float value);

private:
    void Update() override;

    Ref<Money::MoneySystem> _coins;
    Ref<Engine::Slider> _mapProgression;
    Ref<Engine::Text> _pendingCoins;

    BOOST_DESCRIBE_CLASS(InGameHud, (Component), (), (), (_coins, _mapProgression, _pendingCoins))
};

}  // namespace Trelvane
