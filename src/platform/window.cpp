/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's event queue into `WindowEvent`
 * values. Construction sets up the video driver, then the window, then its context, and
 * destruction runs the other way. `TakeEvents` drains the queue through `Translate`, whose helpers
 * also remember the finger in use and the focus. Positions leave here in drawable pixels from the
 * lower left, whereas SDL counts from the top.
 */
#include "platform/window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/environment.h"

namespace Platform {
namespace {

using Phase = PointerEvent::Phase;

constexpr PixelSize kSmallestSize{135, 240};
constexpr float kScreenShare = 0.92F;  ///< of a small screen; the rest is left to the title bar

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
};

/// Left to itself, SDL falls back on a driver that shows nothing.
void ChooseDriver(bool isOffscreen) {
    if (isOffscreen) {
        // Override priority beats the environment, so SDL_VIDEODRIVER cannot bring an offscreen
        // run onto a real display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!EnvironmentVariable("SDL_VIDEODRIVER")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                EnvironmentVariable("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_OVERRIDE);
    }
}

PixelSize DefaultSizeOnScreen() {
    const Vec2 wanted = WindowOptions::kDefaultSize;
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        return wanted;
    }
    // The tighter side decides. Usable bounds of 1280 by 720 give 720 / 960 = 0.75, then 0.75 *
    // 0.92 = 0.69, so the window is about 372 by 662.
    const Vec2 room = Vec2(screen.w, screen.h) / wanted;
    const float scale = std::min(room.x, room.y);
    return scale >= 1 ? wanted : wanted * scale * kScreenShare;
}

[[noreturn]] void ThrowNoGraphics() {
    throw DisplayError(fmt::format("This display cannot run OpenGL ES 3 ({})", SDL_GetError()));
}

SDL_Window* Open(const WindowOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The world is drawn into a multisampled surface of its own, which has the depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const PixelSize size = options.size.value_or(options.isOffscreen ? WindowOptions::kDefaultSize
                                                                     : DefaultSizeOnScreen());
    SDL_Window* window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        ThrowNoGraphics();
    }
    // A smaller requested size becomes the minimum itself: 100 by 100 is not raised to 135 by 240.
    const PixelSize smallest = glm::min(size, kSmallestSize);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    return window;
}

std::optional<WindowEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : kKeys) {
        if (code == event.keysym.sym) {
            return KeyEvent{key, event.state == SDL_PRESSED};
        }
    }
    return std::nullopt;
}

}  // namespace

// The hints come before SDL_Init, since the driver and the signal handlers are settled there.
Window::VideoSystem::VideoSystem(bool isOffscreen) {
    ChooseDriver(isOffscreen);
    // Otherwise SDL would also report a finger as a mouse, and one touch would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Capture keeps a drag's moves and release coming once the mouse has left the window;
    // click-through lets the click that focuses the window count as a press.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Nobody reads the events of a tool's window, so its signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The text is copied before SDL_Quit can clear it. That call is needed here because the
        // destructor does not run when the constructor throws.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw DisplayError(fmt::format(
            "There is no display to open a window on ({}); to run without one: xvfb-run ./play",
            reason));
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

// Relies on the members' declaration order: SDL must be up before the window, and the window
// before the context. If the context fails, those already built are released in reverse.
Window::Window(const WindowOptions& options)
    : _video(options.isOffscreen),
      _window(Open(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) {
        ThrowNoGraphics();
    }
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

PixelSize Window::Size() const {
    PixelSize size{0};
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

float Window::DotsPerInch() const {
    float diagonal = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &diagonal, nullptr, nullptr);
    return diagonal;
}

std::vector<WindowEvent> Window::TakeEvents(double waitSeconds) {
    if (waitSeconds > 0) {
        // The null event leaves whatever arrives in the queue for the loop below. Rounding up
        // keeps a wait of 0.4 ms from becoming 0, which would not sleep at all.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(waitSeconds * 1000)));
    }
    std::vector<WindowEvent> events;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        if (std::optional<WindowEvent> translated = Translate(event)) {
            events.push_back(std::move(*translated));
        }
    }
    return events;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            return PointerEvent{event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                                MouseToPixels(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            return PointerEvent{Phase::Move, MouseToPixels(event.motion.x, event.motion.y)};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TranslateTouch(event);
        case SDL_MOUSEWHEEL:
            return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_TEXTINPUT:
            return TextEvent{event.text.text};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return TranslateKey(event.key);
        case SDL_WINDOWEVENT:
            return TranslateWindowChange(event);
        case SDL_QUIT:
            return CloseEvent{};
        default:
            return std::nullopt;
    }
}

std::optional<WindowEvent> Window::TranslateWindowChange(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return ChangeFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return ChangeFocus(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            // The size is asked for afresh, as the event's own is in window points, not pixels.
            return ResizeEvent{Size()};
        default:
            return std::nullopt;
    }
}

std::optional<WindowEvent> Window::TranslateTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Touches come as fractions of the window with y downwards: (0.5, 0.25) in 540 by 960 pixels
    // becomes (270, 720).
    const Vec2 position = Vec2(touch.x, 1 - touch.y) * Vec2(Size());
    if (event.type == SDL_FINGERDOWN && !_finger) {
        _finger = touch.fingerId;
        return PointerEvent{Phase::Down, position};
    }
    // Drops further fingers, and also those still down after the tracked one lifts, because an
    // empty `_finger` differs from every id. Only a new press starts another pointer.
    if (_finger != touch.fingerId) {
        return std::nullopt;
    }
    if (event.type == SDL_FINGERUP) {
        _finger.reset();
        return PointerEvent{Phase::Up, position};
    }
    return PointerEvent{Phase::Move, position};
}

std::optional<WindowEvent> Window::ChangeFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) {
        return std::nullopt;
    }
    return FocusEvent{hasFocus};
}

// Mouse positions are in window points, which may span several pixels on a dense screen. With 540
// by 960 points and 1080 by 1920 pixels, (100, 200) becomes (200, 1520). The lower bound of 1
// avoids dividing by zero.
Vec2 Window::MouseToPixels(int x, int y) const {
    PixelSize points{0};
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return Vec2(x, points.y - y) * (Vec2(Size()) / Vec2(glm::max(points, 1)));
}

}  // namespace Platform
