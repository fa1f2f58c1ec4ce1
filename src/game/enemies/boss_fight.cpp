/*
 * Checks the boss's hit points each frame and reports the win once.
 */
#include "game/enemies/boss_fight.h"

#include "engine/scene/scenes.h"
#include "game/enemies/enemy.h"
#include "game/player/player.h"

namespace Trelvane {

void BossFight::Start() {
    _player = Engine::FindComponent<Player>();
    _boss = Engine::FindComponent<BadGuys::Enemy>();
}

void BossFight::Update() {
    // The flag is set only after the hit points test, so a living boss leaves it untouched.
    if (_boss && _boss->CurrentHp() <= 0 && !std::exchange(_gameEnded, true) && _player) {
        _player->Win(true);
    }
}

}  // namespace Trelvane
