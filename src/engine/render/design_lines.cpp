/*
 * Projects points of the world to the screen and adds them to a DrawList as flat quads. The
 * corners are already pixels when they reach the list, which still applies its own transform, so
 * that must be the identity, as it is after Clear.
 */
#include "engine/render/design_lines.h"

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace Engine {
namespace {

constexpr float kHalfWidth = 1;  ///< pixels
constexpr Color kBoxColor{0, 0.6F, 1, 0.25F};

}  // namespace

void DesignLines::Add(Vec3 from, Vec3 to, Color color) {
    // A line with either end level with the camera or behind it is dropped whole, not shortened.
    if (_view.DepthOf(from) <= 0 || _view.DepthOf(to) <= 0) {
        return;
    }
    const Vec2 start = _view.ToScreen(from);
    const Vec2 end = _view.ToScreen(to);
    // The line's direction turned a quarter: from (0, 0) to (10, 0) it is (0, 1), which makes a
    // quad 2 pixels thick.
    const Vec2 side = Math::Normalized(Vec2(start.y - end.y, end.x - start.x)) * kHalfWidth;
    AddQuad({start - side, start + side, end + side, end - side}, color);
}

void DesignLines::AddRay(Vec3 from, float angle, float length) {
    Add(from, from + Math::RotationAboutZ(angle) * Math::kRight * length, kRange);
}

void DesignLines::AddBox(const Rect& box) {
    std::array<Vec2, 4> corners = box.Corners();
    for (Vec2& corner : corners) {
        if (_view.DepthOf({corner, 0}) <= 0) {
            return;
        }
        corner = _view.ToScreen({corner, 0});
    }
    AddQuad(corners, kBoxColor);
}

void DesignLines::AddQuad(const std::array<Vec2, 4>& corners, Color color) {
    const DrawList::Point points[] = {{corners[0], {}, color},
                                      {corners[1], {}, color},
                                      {corners[2], {}, color},
                                      {corners[3], {}, color}};
    constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    _list.AddTriangles(points, kQuad);
}

}  // namespace Engine
