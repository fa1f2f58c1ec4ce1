#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listeners.h"
#include "game/declarations.h"

namespace Trelvane::Ui {

/// Keeps a touch on the shop button from aiming the player. After a click the input stays off, for
/// the shop to hand back.
class ShopBttnBehaviour final : public Engine::Component,
                                public Engine::HoverListener,
                                public Engine::PressListener,
                                public Engine::DragListener {
    void OnPointerEnter(const Engine::PointerInfo& pointer) override;
    void OnPointerExit(const Engine::PointerInfo& /*pointer*/) override { RestoreInput(); }
    void OnPointerClick(const Engine::PointerInfo& /*pointer*/) override { _clicked = true; }
    void OnDrag(const Engine::PointerInfo& pointer) override;
    void OnEndDrag(const Engine::PointerInfo& pointer) override;

    void RestoreInput();

    Ref<Player> _player;

    bool _clicked = false;
    bool _isDragging = false;
    bool _previousStates = false;  ///< whether the input was on as the touch began

    BOOST_DESCRIBE_CLASS(ShopBttnBehaviour, (Component), (), (), (_player))
};

}  // namespace Trelvane::Ui
