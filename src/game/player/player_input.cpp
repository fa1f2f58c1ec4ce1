/*
 * Compares the present press with the remembered one to choose between beginning, continuing and
 * ending a drag. The remembered point also anchors the drag that each message carries, so it is
 * set before the first message and cleared after the last.
 */
#include "game/player/player_input.h"

#include "engine/input/pointer.h"
#include "engine/scene/method_call.h"
#include "engine/screen.h"
#include "game/player/controls.h"

namespace Trelvane {

using namespace Engine;

void PlayerInput::Start() {
    _dir = UsesPushControls() ? -1 : 1;
}

void PlayerInput::Update() {
    if (Pointer::BeganOnWidget()) {
        return;
    }
    // A finger that came down while input was off begins its drag as input comes on.
    const bool knowsPress = _startingPoint == Pointer::PressPosition();
    if (Pointer::WentDown() || (Pointer::IsHeld() && !knowsPress)) {
        _startingPoint = Pointer::PressPosition();
        Send("BeginDragCall", *_startingPoint);
    } else if (Pointer::IsHeld()) {
        Send("DraggingCall", Pointer::Position());
    } else if (Pointer::WentUp() && knowsPress) {
        Send("EndDragCall", Pointer::Position());
        _startingPoint.reset();
    }
}

void PlayerInput::Send(std::string_view message, Vec2 pointer) const {
    // The drag points from the finger back to the press: pressed at x 100 and held at x 60, it is
    // +40 pixels before conversion, and push controls make it negative.
    const Vec2 drag =
        Screen::ToReferenceUnits(*_startingPoint - pointer) * static_cast<float>(_dir);
    SendMessage(Owner(), message, {Vec3(drag, 0)});
}

}  // namespace Trelvane
