#pragma once

#include "engine/render/gpu/triangle_buffer.h"

namespace Engine {

class DrawQueue;

namespace Gpu {
class Device;
}

/// Turns the world's draw queues into pixels.
class DrawQueuePainter {
public:
    explicit DrawQueuePainter(Gpu::Device& device);

    /// Draws a queue that has ended on the canvas that is bound.
    void Paint(const DrawQueue& queue);

private:
    Gpu::Device& _device;
    Gpu::TriangleBuffer _triangles;
};

}  // namespace Engine
