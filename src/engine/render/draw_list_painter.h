#pragma once

#include "base/maths/vectors.h"
#include "engine/render/gpu/triangle_buffer.h"

namespace Engine {

class DrawList;

namespace Gpu {
class Device;
class Surface;
}  // namespace Gpu

/// Turns draw lists into pixels.
class DrawListPainter {
public:
    explicit DrawListPainter(Gpu::Device& device);

    /// Draws over what the surface holds.
    void Paint(const DrawList& list, const Gpu::Surface& surface);

private:
    Gpu::Device& _device;
    Gpu::TriangleBuffer _triangles;
};

}  // namespace Engine
