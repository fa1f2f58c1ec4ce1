#pragma once

#include <memory>

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/surface.h"
#include "platform/window.h"

namespace Bench {

/// The frame of the floor: the window's canvas, as the game's renderer makes it, filled with one
/// colour and resolved onto the window.
class WindowFill {
public:
    explicit WindowFill(const Platform::Window& window)
        : _screen(Engine::Gpu::Surface::OfWindow(window.Size())),
          _canvas(Engine::Gpu::Surface::CanvasFor(_life, _screen)) {}

    /// Fills the window and waits until it is done.
    void operator()() const {
        _canvas.Clear({0.8F, 0.9F, 0.8F});
        _canvas.ResolveOnto(_screen);
        Engine::Gpu::Device::Finish();
    }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
    Engine::Gpu::Surface _screen;
    Engine::Gpu::Surface _canvas;
};

}  // namespace Bench
