/*
 * Drives the game from one thread: each round handles the window's events, runs a frame of the
 * runtime, and draws and presents it if it is due. Handle sends each event to the pointer, the
 * runtime, the screen or the console. In focus the loop is paced by WaitForNextFrame; out of focus
 * by the wait for events, at roughly 20 rounds a second.
 */
#include "app/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/pointer.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "kits/console/console_kit.h"
#include "platform/window.h"

namespace App {
namespace {

/// Seconds between two looks at timers and the network while the game is out of focus.
constexpr double kIdleInterval = 0.05;

}  // namespace

MainLoop::MainLoop(Engine::Runtime& runtime, Platform::Window& window)
    : _runtime(runtime), _window(window), _renderer(Engine::Renderer::Attach(window)) {}

void MainLoop::Run() {
    while (true) {
        for (const auto& event : _window.TakeEvents(_runtime.HasFocus() ? 0 : kIdleInterval)) {
            Handle(event);
        }
        // Checked once the round's events are handled, so no further frame runs after a close.
        if (_isClosing) {
            return _runtime.Quit();
        }
        _runtime.RunFrame();
        // The exchange stands first so that it clears the flag even in focus; the other way round,
        // the flag would survive and cause a needless picture after the focus is lost.
        if (std::exchange(_isPictureStale, false) || _runtime.HasFocus()) {
            Draw();
            _window.Present();
            WaitForNextFrame();
        }
    }
}

void MainLoop::Draw() {
    // The list is kept between frames, so the last picture's contents must go first.
    _overlay.Clear();
    Engine::Canvas::PaintAll(_overlay);
    State<Kits::ConsoleKit>().Paint(_overlay);
    _renderer.DrawFrame(_overlay);
}

void MainLoop::Handle(const Platform::WindowEvent& event) {
    if (const auto* pointer = std::get_if<Platform::PointerEvent>(&event)) {
        Engine::Pointer::Feed(*pointer);
    } else if (const auto* focus = std::get_if<Platform::FocusEvent>(&event)) {
        _runtime.SetFocus(focus->hasFocus);
    } else if (const auto* resize = std::get_if<Platform::ResizeEvent>(&event)) {
        Engine::Screen::SetSize(resize->size);
        _isPictureStale = true;
    } else if (std::holds_alternative<Platform::CloseEvent>(event)) {
        _isClosing = true;
    } else {
        State<Kits::ConsoleKit>().Handle(event);
    }
}

void MainLoop::WaitForNextFrame() {
    // Counted from the last deadline, so that the rate does not drift; a late frame is not made up.
    const double now = _runtime.Uptime();
    // At 50 frames a second with a deadline of 10.00, a frame done at 10.005 sleeps 15 ms until
    // 10.02. One done at 10.03 makes that its deadline and does not sleep.
    _nextFrameAt = std::max(_nextFrameAt + 1.0 / Engine::Time::TargetFrameRate(), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameAt - now));
}

}  // namespace App
