#pragma once

#include <array>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/draw_list_painter.h"
#include "engine/render/draw_queue.h"
#include "engine/render/draw_queue_painter.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/surface.h"
#include "engine/render/render_target.h"

namespace Platform {
class Window;
}

namespace Engine {

class Camera;
class ImageEffect;

/// Draws the current runtime's frames on a window. A runtime without one draws nothing.
class Renderer {
public:
    /// What the last frame asked of the device, for the world alone.
    struct Statistics {
        std::size_t draws = 0;
        std::size_t triangles = 0;  ///< with those that face away
    };

    /// Gives the current runtime its renderer. The window must outlive the runtime.
    static Renderer& Attach(const Platform::Window& window);

    /// The current runtime's renderer; null when it has none.
    static Renderer* Find();

    explicit Renderer(const Platform::Window& window);

    /// Draws the cameras that have targets, then the main camera through its effects, then the
    /// overlay. The window shows the result once it is presented.
    void DrawFrame(const DrawList& overlay = {});

    /// The frame just drawn, which must not have been presented yet.
    Platform::Image Screenshot() const;

    const Statistics& LastFrame() const { return _statistics; }
    Gpu::Device& Device() { return _device; }

    /// Fills a surface with a texture, through a material's shader or else as it is.
    void DrawThrough(const Texture& source, const Material* material, const Gpu::Surface& surface);

private:
    enum class Depth { BelowWidgets, AboveWidgets };

    void DrawIntoTarget(const Camera& camera, RenderTarget& target);
    void DrawThroughEffects(const Camera& camera, const std::vector<ImageEffect*>& effects);
    void DrawMainCamera(const Camera& camera);
    void DrawWorld(const Camera& camera, Depth depth, const Gpu::Surface& canvas);
    void DrawDesignAids(const Camera& camera);

    const Platform::Window& _window;
    Gpu::Device _device;
    DrawQueuePainter _worldPainter{_device};
    DrawListPainter _overlayPainter{_device};
    Gpu::TriangleBuffer _screenTriangle;
    DrawQueue _queue;
    std::optional<Gpu::Surface> _canvas;
    std::array<std::optional<RenderTarget>, 2> _effectTargets;
    Statistics _statistics;
};

}  // namespace Engine
