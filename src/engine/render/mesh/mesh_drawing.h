#pragma once

#include <memory>
#include <span>

#include "base/maths/color.h"

namespace Engine {

class DrawQueue;
class Material;
class Mesh;
class Outline;
class View;

/// One appearance of a mesh.
struct MeshDrawing {
    /// Turns the scale along x and y into a `spread`, for a mesh one unit across.
    void Slice();

    bool MayBeSeen(const View& view) const;
    void AddTo(DrawQueue& queue) const;

    const Mesh& mesh;
    Mat4 toWorld;

    /// By slot. A slot beyond the last takes the last, and one without a material is white.
    std::span<const std::shared_ptr<Material>> materials;

    Color tint;
    int order = 0;
    const Outline* outline = nullptr;  ///< of the figure that it belongs to
    bool isOutlined = true;            ///< else the outline only keeps off it
    Vec2 spread{0};  ///< how far each quarter of the mesh is moved away from its axes
};

}  // namespace Engine
