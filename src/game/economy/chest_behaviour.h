#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/declarations.h"

namespace Trelvane::Chest {

/// One chest of the chest room.
class ChestBehaviour final : public Engine::Component {
public:
    /// From a thousand on in thousands: 1500 reads "1.5k".
    static std::string LazyFormattedCashString(int value);

    /// Closes it again.
    void Init();
    void OpenSkin(const Skins::SkinItem& skin);
    void OpenCash(int value);

    /// A wobble, unless it is open.
    void PlayIdle();

    bool clicked = false;

private:
    Ref<Engine::Animator> _mainAnimator;  ///< the state "idle"; "idle", "open_coins", "open_skin"
    Ref<Engine::Text> _cashValue;
    Ref<Engine::Image> _skinImg;

    BOOST_DESCRIBE_CLASS(ChestBehaviour, (Component), (PlayIdle), (),
                         (_mainAnimator, _cashValue, _skinImg))
};

}  // namespace Trelvane::Chest
