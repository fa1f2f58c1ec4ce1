/*
 * Builds round shapes by turning an outline about the z axis. The two Add functions append points
 * to a profile; the lathe then copies it once per column and joins neighbouring columns with
 * quads. Vertices lie column after column, so an index is the column times the number of rows,
 * plus the row.
 */
#include "engine/render/mesh/lathe.h"

#include <cmath>

namespace Engine {

void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
    // Both ends are included, so this adds `steps` + 1 points.
    for (int step = 0; step <= steps; ++step) {
        const float ratio = static_cast<float>(step) / static_cast<float>(steps);
        const Vec2 normal = Math::DirectionAt(glm::mix(from, to, ratio));
        // Snapped, so that a pole is one point and its triangles without area are left out.
        const Vec2 snapped(std::abs(normal.x) < 1e-5F ? 0 : normal.x, normal.y);
        profile.push_back({center + snapped * radius, snapped});
    }
}

void AddFace(Profile& profile, Vec2 from, Vec2 to) {
    const Vec2 normal = Math::Normalized(Vec2(to.y - from.y, from.x - to.x));
    profile.insert(profile.end(), {{from, normal}, {to, normal}});
}

Geometry Lathe(const Profile& profile, int segments, float arc) {
    Geometry geometry;
    const auto rows = static_cast<std::uint32_t>(profile.size());
    const bool isClosed = arc >= 360;
    // A full turn shares its first column with the last segment. An open arc needs one more: 4
    // segments over 180 degrees make 5 columns.
    const int columns = isClosed ? segments : segments + 1;
    for (int column = 0; column < columns; ++column) {
        const float ratio = static_cast<float>(column) / static_cast<float>(segments);
        const Vec2 outwards = Math::DirectionAt(90 + arc * (ratio - 0.5F));
        for (const auto& [position, normal] : profile) {
            geometry.Add(
                {Vec3(outwards * position.x, -position.y), Vec3(outwards * normal.x, -normal.y)});
        }
    }
    for (int segment = 0; segment < segments; ++segment) {
        const std::uint32_t left = segment * rows;
        const std::uint32_t right = (segment + 1) % columns * rows;
        for (std::uint32_t row = 0; row + 1 < rows; ++row) {
            geometry.AddQuad(left + row, right + row, right + row + 1, left + row + 1);
        }
    }
    return geometry;
}

}  // namespace Engine
