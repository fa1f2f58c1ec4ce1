/*
 * Gathers indexed triangles, transforms them and derives a welded hull from them. Triangles are
 * wound to agree with their vertex normals, and Transformed keeps that true under mirroring. Hull
 * merges vertices by place and gives each a normal whose length makes up for the angles between
 * the faces that meet there.
 */
#include "engine/render/mesh/geometry.h"

#include <algorithm>
#include <array>
#include <map>

namespace Engine {
namespace {

constexpr float kWeldDistance = 1e-4F;  ///< world units
constexpr float kLongestMitre = 1.8F;   ///< a little over that of a cube's corner

Vec3 MitreOf(const std::vector<Vec3>& normals) {
    Vec3 sum{0};
    for (const Vec3 normal : normals) {
        sum += normal;
    }
    const Vec3 direction = Math::Normalized(sum);
    // The more the normals differ, the shorter their mean. At a cube's corner it is 1.732 / 3 =
    // 0.577, so the result has length 1.732, and a step along it moves all three faces by one
    // unit. The floor caps the length at 1.8.
    const float agreement = glm::length(sum) / static_cast<float>(normals.size());
    return direction / std::max(agreement, 1 / kLongestMitre);
}

}  // namespace

std::uint32_t Geometry::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Geometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 origin = vertices[a].position;
    const Vec3 face = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
    // The cross product's length is twice the area, so triangles with repeated corners are left
    // out.
    if (glm::length(face) < kWeldDistance * kWeldDistance) {
        return;
    }
    // Callers may give corners in either order, as the normals decide the winding.
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
        std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
}

void Geometry::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Corners go around the quad, which is split from `a` to `c`.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Geometry Geometry::Transformed(const Mat4& matrix) const {
    const glm::mat3 normalMatrix = NormalMatrixOf(matrix);
    Geometry result = *this;
    for (Vertex& vertex : result.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Math::Normalized(normalMatrix * vertex.normal);
    }
    if (IsMirroring(matrix)) {
        // Mirroring flips the winding. Reversing the whole list turns each triple around and keeps
        // triples together: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
        std::ranges::reverse(result.indices);
    }
    return result;
}

Geometry Geometry::Hull() const {
    Geometry hull;
    std::map<std::array<float, 3>, std::uint32_t> byPlace;
    std::vector<std::vector<Vec3>> normals;
    for (const std::uint32_t index : indices) {
        const Vertex& vertex = vertices[index];
        // Whole numbers make a dependable key: 0.5 and 0.50003 both round to 5000.
        const Vec3 cell = glm::round(vertex.position / kWeldDistance);
        // The new entry's number is that of the vertex about to be added, so `normals` and
        // `hull.vertices` stay in step.
        const auto [place, isNew] = byPlace.try_emplace({cell.x, cell.y, cell.z}, normals.size());
        if (isNew) {
            hull.Add(vertex);
            normals.emplace_back();
        }
        std::vector<Vec3>& met = normals[place->second];
        // Equal normals count once, so a face split into several triangles weighs no more than
        // another.
        if (std::ranges::find(met, vertex.normal) == met.end()) {
            met.push_back(vertex.normal);
        }
        hull.indices.push_back(place->second);
    }
    for (std::size_t index = 0; index < normals.size(); ++index) {
        hull.vertices[index].normal = MitreOf(normals[index]);
    }
    return hull;
}

glm::mat3 NormalMatrixOf(const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    // Cofactors need no inverse, so a matrix that flattens one axis still works. Scaling x by 2
    // gives 1, 2, 2 on the diagonal, which tilts normals away from x.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                              glm::cross(axes[0], axes[1]));
    // Kept near unit size, so that the normals of a tiny object can still be normalised.
    const float size =
        glm::length(cofactors[0]) + glm::length(cofactors[1]) + glm::length(cofactors[2]);
    // Under mirroring the cofactors point the wrong way, hence the sign. If all are zero, normals
    // stay as they are.
    return size > 0 ? cofactors * ((IsMirroring(matrix) ? -1 : 1) / size) : glm::mat3(1);
}

bool IsMirroring(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

}  // namespace Engine
