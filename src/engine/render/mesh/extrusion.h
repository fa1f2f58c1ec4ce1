#pragma once

#include <vector>

#include "engine/render/mesh/geometry.h"

namespace Engine {

using Polygon = std::vector<Vec2>;

Polygon RoundedRectangle(Vec2 size, float cornerRadius);

/// With every corner cut, which doubles the points.
Polygon Smoothed(const Polygon& polygon);

/// A slab centred on the plane z = 0, with its upper and lower edges cut by `bevel`. Without
/// height, the one face that looks towards negative z. Throws when the outline crosses itself.
Geometry Extrude(Polygon outline, float height, float bevel);

}  // namespace Engine
