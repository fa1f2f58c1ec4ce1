#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/maths/color.h"
#include "engine/render/gpu/device.h"
#include "engine/render/view.h"
#include "platform/image.h"

namespace Engine {

class Material;
class Texture;

/// The triangles of one view, already in the world's space and coloured, so that all that share a
/// shader become one draw whatever their objects and materials. Filling it needs no window.
class DrawQueue {
public:
    struct Vertex {
        Vec3 position{0};
        Platform::Pixel color;
        Platform::Pixel secondColor;  ///< the shade of a mesh, the border of a shape
        Vec2 uv{0};
        Vec2 halfSize{0};  ///< of a shape, as are the next three
        Vec3 edge{0};      ///< corner radius, border, blur
        float light = 1;   ///< above zero where a mesh is lit
    };

    /// What triangles must share to be drawn together. The pointers last for the frame.
    struct Brush {
        enum class Kind { Toon, Shape, Image, Glyph, Custom };

        Kind kind = Kind::Toon;
        Gpu::DrawState state;
        const Material* material = nullptr;  ///< for a custom shader
        const Texture* texture = nullptr;
        int detail = 0;

        bool operator==(const Brush&) const = default;
    };

    /// Things are drawn stage by stage, by rising order, then by falling depth, then as they came.
    struct Turn {
        enum class Stage { Opaque, Outlined, Transparent };

        Stage stage = Stage::Opaque;
        int order = 0;
        float depth = 0;
    };

    struct Batch {
        Brush brush;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    static constexpr Gpu::DrawState kTransparent{.testsDepth = true};

    /// Empties the queue for another view, which must outlive the filling.
    void Begin(const View& view);
    const View& GetView() const { return *_view; }

    /// Adds triangles, and gives their vertices to be filled in before anything else is added.
    std::span<Vertex> Add(const Brush& brush, const Turn& turn, std::size_t vertexCount,
                          std::span<const std::uint32_t> indices, bool isMirrored = false);

    /// The turn of something transparent.
    Turn TurnAt(Vec3 position, int order) const;

    /// A number from 1 up that is the same for one outline throughout the view.
    int NumberOf(const void* outline);

    /// Puts what was added in order and joins it into batches.
    void End();

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    struct Item {
        Turn turn;
        Batch batch;
    };

    const View* _view = nullptr;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _unsortedIndices;
    std::vector<Item> _items;
    std::vector<const void*> _outlines;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

}  // namespace Engine
