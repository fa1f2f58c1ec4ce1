/*
 * Shrinks a coverage bitmap to an image whose alpha holds the signed distance to the shape's edge.
 * Edge points are found between pixels, converted to texels and spread over the texels near them;
 * the bitmap then tells which side of the edge a texel is on. Coordinates have y up throughout,
 * and `CoverageAt` alone deals with the bitmap's top row coming first.
 */
#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

using Bitmap = DistanceField::Bitmap;

constexpr float kHalfCovered = 127.5F;

float CoverageAt(const Bitmap& bitmap, int x, int y) {
    const bool isWithin = x >= 0 && y >= 0 && x < bitmap.size.x && y < bitmap.size.y;
    // Outside the bitmap the coverage is 0, so a shape that touches the border still has an edge
    // there.
    return isWithin ? bitmap.coverage[(bitmap.size.y - 1 - y) * bitmap.pitch + x] : 0;
}

/// Where the coverage passes one half between the centres of neighbouring pixels.
std::vector<Vec2> EdgePointsOf(const Bitmap& bitmap) {
    std::vector<Vec2> points;
    const auto addCrossing = [&](int x, int y, int stepX, int stepY) {
        const float here = CoverageAt(bitmap, x, y) - kHalfCovered;
        const float next = CoverageAt(bitmap, x + stepX, y + stepY) - kHalfCovered;
        // Whole coverages never equal 127.5, so neither side is zero. Coverages of 255 and 0 cross
        // at 0.5 of the step, 255 and 102 at about 0.83.
        if (here * next < 0) {
            points.push_back(Vec2(x, y) + Vec2(stepX, stepY) * (here / (here - next)));
        }
    };
    // Starts at -1 to catch edges on the left and bottom borders; those on the right and top are
    // found by stepping out from the last pixel.
    for (int y = -1; y < bitmap.size.y; ++y) {
        for (int x = -1; x < bitmap.size.x; ++x) {
            addCrossing(x, y, 1, 0);
            addCrossing(x, y, 0, 1);
        }
    }
    return points;
}

/// For each texel, the squared distance to the nearest point, or to no further than `reach`.
std::vector<float> SquaredDistances(const std::vector<Vec2>& points, PixelSize size, int reach) {
    std::vector<float> squares(size.x * size.y, static_cast<float>(reach * reach));
    for (const Vec2 point : points) {
        // Just the texels nearer than `reach` along each axis: for a point at 5.3 and a reach of
        // 2, texels 4 to 7, cut to the image.
        const PixelSize first = glm::max(PixelSize(point) - reach + 1, 0);
        const PixelSize last = glm::min(PixelSize(point) + reach, size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            float* row = &squares[y * size.x];
            const float down = static_cast<float>(y) - point.y;
            for (int x = first.x; x <= last.x; ++x) {
                const float across = static_cast<float>(x) - point.x;
                row[x] = std::min(row[x], across * across + down * down);
            }
        }
    }
    return squares;
}

}  // namespace

DistanceField DistanceField::Of(const Bitmap& bitmap, int pixelsPerTexel, float spread) {
    const int margin = static_cast<int>(std::ceil(spread));
    // The extra texel covers the remainder of the division. For 30 pixels, 3 to a texel and a
    // spread of 14.08, the margin is 15 and the size 10 + 1 + 30 = 41.
    const PixelSize size = bitmap.size / pixelsPerTexel + 1 + 2 * margin;
    // The pixel at the centre of texel 0. In that example it is 1 - 45 = -44, so texel 15 falls on
    // pixel 1, the middle of the first three.
    const int firstPixel = pixelsPerTexel / 2 - margin * pixelsPerTexel;

    std::vector<Vec2> points = EdgePointsOf(bitmap);
    for (Vec2& point : points) {
        point = (point - static_cast<float>(firstPixel)) / static_cast<float>(pixelsPerTexel);
    }
    const std::vector<float> squares = SquaredDistances(points, size, margin);

    Platform::Image image(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const PixelSize pixel = PixelSize(x, y) * pixelsPerTexel + firstPixel;
            const float inside = std::copysign(std::sqrt(squares[y * size.x + x]),
                                               CoverageAt(bitmap, pixel.x, pixel.y) - kHalfCovered);
            // Gives 0.5 on the edge, 1 at `spread` texels inside and 0 as far outside. The cap on
            // the distances is no less than `spread`, so it does not bend this ramp.
            image.At(x, y) = Platform::Pixel::From({.a = 0.5F + inside / spread / 2});
        }
    }
    return {std::move(image), static_cast<float>(margin)};
}

}  // namespace Engine
