#pragma once

#include <vector>

#include "base/maths/rect.h"

namespace Engine {

/// The part of a rectangle that a ray from `center` passes as it turns through `sweep` degrees
/// (counter-clockwise when positive), as convex polygons. This is the shape of a radial fill.
std::vector<std::vector<Vec2>> CutWedge(const Rect& rect, Vec2 center, float from, float sweep);

}  // namespace Engine
