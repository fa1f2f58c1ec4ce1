#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gpu/handle.h"

namespace Engine::Gpu {

/// Indexed triangles on the device, made to be filled anew each frame.
class TriangleBuffer {
public:
    /// One field of the vertex. Its place in the list is its location in the shader.
    struct Attribute {
        enum Kind { Pixel = 0, Float = 1, Floats2 = 2, Floats3 = 3, Floats4 = 4 };

        Kind kind;
        std::size_t offset;  ///< bytes
    };

    TriangleBuffer(const Lifetime& lifetime, std::size_t vertexBytes,
                   std::initializer_list<Attribute> attributes);

    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    /// Draws a run of the indices with the program in use.
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    Handle _layout;
    Handle _vertices;
    Handle _indices;
};

}  // namespace Engine::Gpu
