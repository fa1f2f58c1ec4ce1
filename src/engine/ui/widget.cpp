/*
 * Converts between a widget's own units and pixels, and uses that for hit tests, bounds and final
 * colours.
 */
#include "engine/ui/widget.h"

namespace Engine {
namespace {

// The weights add up to 1, so greys keep their brightness at any saturation.
constexpr Vec3 kLuminance{0.3F, 0.59F, 0.11F};

}  // namespace

std::optional<Vec2> WidgetFrame::FromPixels(Vec2 pixel) const {
    const glm::mat2 axes(toPixels);
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    return glm::inverse(axes) * (pixel - Vec2(toPixels[3]));
}

Rect WidgetFrame::Bounds() const {
    const Vec2 center = ToPixels(rect.Center());
    Rect bounds{center, center};
    // A rotated rectangle can have its extremes at any corner, so all are converted.
    for (const Vec2 corner : rect.Corners()) {
        const Vec2 pixel = ToPixels(corner);
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return bounds;
}

bool WidgetFrame::Covers(Vec2 pixel) const {
    const std::optional<Vec2> point = FromPixels(pixel);
    // Dividing the point enlarges the rectangle about its pivot: with a reach of 2, a point at 10
    // is tested as 5. The clip is not enlarged.
    return point && rect.Contains(*point / reach) && (!clip || clip->Contains(pixel));
}

Color WidgetFrame::Shade(Color color) const {
    const Vec3 rgb = color.ToVector();
    const Vec3 faded = glm::mix(Vec3(glm::dot(rgb, kLuminance)), rgb, saturation);
    return Color::FromVector(Vec4(faded, color.a)) * tint;
}

}  // namespace Engine
