#pragma once

#include "engine/scene/component.h"
#include "game/declarations.h"

namespace Trelvane {

/// Declares the victory when the boss, the level's one enemy, has died.
class BossFight final : public Engine::Component {
    void Start() override;
    void Update() override;

    Ref<Player> _player;
    Ref<BadGuys::Enemy> _boss;
    bool _gameEnded = false;

    BOOST_DESCRIBE_CLASS(BossFight, (Component), (), (), ())
};

}  // namespace Trelvane
