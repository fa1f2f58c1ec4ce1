#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace Trelvane {

/// Turns the pointer into the messages `BeginDragCall`, `DraggingCall` and `EndDragCall` to its
/// object. Each carries the drag in the screen's reference units, so that the same gesture gives
/// the same aim in a window of any size. A press that a widget took sends none.
class PlayerInput final : public Engine::Component {
    void Start() override;
    void Update() override;
    void Send(std::string_view message, Vec2 pointer) const;

    std::optional<Vec2> _startingPoint;  ///< pixels; none between drags
    int _dir = 1;

    BOOST_DESCRIBE_CLASS(PlayerInput, (Component), (), (), ())
};

}  // namespace Trelvane
