#pragma once

#include "engine/render/draw_list.h"
#include "platform/window_event.h"

namespace Engine {
class Renderer;
class Runtime;
}  // namespace Engine

namespace Platform {
class Window;
}

namespace App {

/// Joins a runtime to a window, which must outlive it: events go one way and frames the other.
class MainLoop {
public:
    /// Gives the runtime its renderer, so this comes before `Runtime::Start`.
    MainLoop(Engine::Runtime& runtime, Platform::Window& window);

    /// Plays at the target frame rate until the window is closed, then quits the runtime.
    void Run();

    /// Draws the world and the interface as they are now, without presenting them. For tools that
    /// run the frames themselves.
    void Draw();

private:
    void Handle(const Platform::WindowEvent& event);
    void WaitForNextFrame();

    Engine::Runtime& _runtime;
    Platform::Window& _window;
    Engine::Renderer& _renderer;
    Engine::DrawList _overlay;
    double _nextFrameAt = 0;  ///< seconds of uptime
    bool _isPictureStale = true;
    bool _isClosing = false;
};

}  // namespace App
