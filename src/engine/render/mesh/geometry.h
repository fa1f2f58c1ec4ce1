#pragma once

#include <cstdint>
#include <vector>

#include "base/maths/vectors.h"

namespace Engine {

/// Triangles in space. The cross product of a triangle's first two edges points outwards.
struct Geometry {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0};
        Vec2 uv{0};
    };

    /// Returns its index.
    std::uint32_t Add(const Vertex& vertex);

    /// The corners may go either way round: the normals decide. One without area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    Geometry Transformed(const Mat4& matrix) const;

    /// The same surface with its creases welded shut. Moving each vertex along its normal, which
    /// is longer at a corner, moves every face outwards by about one unit.
    Geometry Hull() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Carries normals where the matrix carries positions, up to their length. Unlike the inverse, it
/// exists for a matrix that flattens.
glm::mat3 NormalMatrixOf(const Mat4& matrix);

bool IsMirroring(const Mat4& matrix);

}  // namespace Engine
