#include "engine/render/wedge.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Polygon = std::vector<Vec2>;

/// The part of a convex polygon to the left of the line through a point at an angle.
Polygon KeepLeftOf(const Polygon& polygon, Vec2 origin, float degrees) {
    const Vec2 left = Math::DirectionAt(degrees + 90);
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        const float fromSide = glm::dot(from - origin, left);
        const float toSide = glm::dot(to - origin, left);
        if (fromSide >= 0) {
            kept.push_back(from);
        }
        if ((fromSide >= 0) != (toSide >= 0)) {
            kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
        }
    }
    return kept;
}

}  // namespace

std::vector<Polygon> CutWedge(const Rect& rect, Vec2 center, float from, float sweep) {
    const auto corners = rect.Corners();
    const Polygon whole(corners.begin(), corners.end());
    if (std::abs(sweep) >= 360) {
        return {whole};
    }
    // Two half planes enclose at most half a turn.
    std::vector<Polygon> pieces;
    float start = std::min(from, from + sweep);
    for (float left = std::abs(sweep); left > 0; left -= 180, start += 180) {
        const float end = start + std::min(left, 180.0F);
        pieces.push_back(KeepLeftOf(KeepLeftOf(whole, center, start), center, end + 180));
    }
    return pieces;
}

}  // namespace Engine
