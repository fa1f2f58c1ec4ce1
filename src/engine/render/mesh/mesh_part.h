#pragma once

#include <optional>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "base/maths/color.h"
#include "engine/render/mesh/geometry.h"

namespace Engine {

enum class MeshShape {
    None,
    Box,
    Quad,
    Polygon,
    Sphere,
    Capsule,
    Cylinder,
    Cone,
    Torus,
    Ring,
    Disc
};
BOOST_DESCRIBE_ENUM(MeshShape, None, Box, Quad, Polygon, Sphere, Capsule, Cylinder, Cone, Torus,
                    Ring, Disc)

/// One primitive of a mesh, as a designer writes it. Each is centred on its origin, with its top
/// towards negative z. Lengths are in world units.
struct MeshPart {
    /// Throws a sentence about a value that makes no shape.
    Geometry Build() const;

    MeshShape shape = MeshShape::None;
    Vec3 size{1};         ///< box, quad
    float radius = 0.5F;  ///< round shapes; of a torus or ring, to the middle of the band
    std::optional<float> topRadius;  ///< tapers a capsule or cylinder
    float height = 1;             ///< polygon, cylinder, cone; capsule, between its balls' centres
    float thickness = 0.1F;       ///< of the band of a torus or ring
    float bevel = 0;              ///< box, polygon, cylinder
    float cornerRadius = 0;       ///< box, quad
    float arc = 360;              ///< degrees of a round shape, centred on the up axis
    std::optional<int> segments;  ///< round the axis
    std::vector<Vec2> points;     ///< polygon
    int smoothing = 0;            ///< times that a polygon's corners are cut

    /// Lays the axis from `start` to the top at `end`, in place of `height`.
    Vec3 start{0};
    std::optional<Vec3> end;

    Vec3 position{0};
    Vec3 rotation{0};  ///< Euler angles
    Vec3 scale{1};

    Color color;                      ///< multiplies the material's
    std::optional<Color> shadeColor;  ///< in place of the material's darkening of `color`
    int slot = 0;                     ///< which of the renderer's materials

    BOOST_DESCRIBE_CLASS(MeshPart, (),
                         (shape, size, radius, topRadius, height, thickness, bevel, cornerRadius,
                          arc, segments, points, smoothing, start, end, position, rotation, scale,
                          color, shadeColor, slot),
                         (), ())
};

}  // namespace Engine
