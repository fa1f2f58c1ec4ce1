#include "game/flow/shop_bttn_behaviour.h"

#include "game/player/player.h"

namespace Trelvane::Ui {

void ShopBttnBehaviour::OnPointerEnter(const Engine::PointerInfo& /*pointer*/) {
    // A drag that leaves and comes back would otherwise take its own "off" for the state to
    // restore.
    if (!_isDragging) {
        _clicked = false;
        _previousStates = _player->IsInputEnabled();
    }
    _player->EnableInput(false);
}

void ShopBttnBehaviour::OnDrag(const Engine::PointerInfo& /*pointer*/) {
    _isDragging = true;
    _player->EnableInput(false);
}

void ShopBttnBehaviour::OnEndDrag(const Engine::PointerInfo& /*pointer*/) {
    _isDragging = false;
    RestoreInput();
}

void ShopBttnBehaviour::RestoreInput() {
    if (!_clicked) {
        _player->EnableInput(_previousStates);
    }
}

}  // namespace Trelvane::Ui
