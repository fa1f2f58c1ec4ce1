#include "engine/render/design_lines.h"

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace Engine {
namespace {

constexpr float kHalfWidth = 1;  ///< pixels

}  // namespace

void DesignLines::Add(Vec3 from, Vec3 to, Color color) {
    if (_view.DepthOf(from) <= 0 || _view.DepthOf(to) <= 0) {
        return;
    }
    const Vec2 start = _view.ToScreen(from);
    const Vec2 end = _view.ToScreen(to);
    const Vec2 side = Math::Normalized(Vec2(start.y - end.y, end.x - start.x)) * kHalfWidth;
    const DrawList::Point corners[] = {{start - side, {}, color},
                                       {start + side, {}, color},
                                       {end - side, {}, color},
                                       {end + side, {}, color}};
    constexpr std::uint32_t kQuad[] = {0, 1, 2, 1, 3, 2};
    _list.AddTriangles(corners, kQuad);
}

}  // namespace Engine
