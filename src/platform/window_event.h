#pragma once

#include <string>
#include <variant>

#include "base/maths/vectors.h"

namespace Platform {

/// The left mouse button, or the first finger on the screen. A release arrives even when it
/// happens outside the window.
struct PointerEvent {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Move;
    Vec2 position{0};  ///< pixels from the lower left corner
};

struct WheelEvent {
    Vec2 notches{0};  ///< positive to the right and away from the user
};

struct TextEvent {
    std::string text;  ///< UTF-8
};

/// The keys that edit a line of text.
enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End };

struct KeyEvent {
    Key key = Key::Enter;
    bool isDown = false;
};

struct FocusEvent {
    bool hasFocus = false;
};

/// The window's picture must be drawn anew: it has another size, or was uncovered.
struct ResizeEvent {
    PixelSize size{0};
};

/// The user closed the window, or the process was asked to end by SIGINT or SIGTERM.
struct CloseEvent {};

using WindowEvent = std::variant<PointerEvent, WheelEvent, TextEvent, KeyEvent, FocusEvent,
                                 ResizeEvent, CloseEvent>;

}  // namespace Platform
