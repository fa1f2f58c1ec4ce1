#include "core/widgets/vantle_rect_extensions.h"

#include <algorithm>

#include "engine/screen.h"
#include "engine/ui/layout_rect.h"

namespace {

/// In the order of a rectangle's margins.
enum Edge { Left, Bottom, Right, Top };

void SetInset(Engine::LayoutRect& rect, Edge edge, float inset) {
    // In a parent of no size, all that is left of its place is the offsets from its anchors.
    const Rect offsets = rect.PlaceIn({});
    rect.margin[edge] += inset - Vec4(offsets.min, -offsets.max)[edge];
}

}  // namespace

int VantleRectExtensions::CountCornersVisibleFrom(const LayoutRect* rect,
                                                  const Camera* /*camera*/) {
    const auto isOnScreen = [screen = Vec2(Engine::Screen::Size())](Vec2 corner) {
        return corner.x >= 0 && corner.y >= 0 && corner.x < screen.x && corner.y < screen.y;
    };
    return rect != nullptr
               ? static_cast<int>(std::ranges::count_if(rect->ScreenCorners(), isOnScreen))
               : 0;
}

void VantleRectExtensions::SetLeft(LayoutRect& rect, float left) {
    SetInset(rect, Left, left);
}

void VantleRectExtensions::SetRight(LayoutRect& rect, float right) {
    SetInset(rect, Right, right);
}

void VantleRectExtensions::SetTop(LayoutRect& rect, float top) {
    SetInset(rect, Top, top);
}

void VantleRectExtensions::SetBottom(LayoutRect& rect, float bottom) {
    SetInset(rect, Bottom, bottom);
}
