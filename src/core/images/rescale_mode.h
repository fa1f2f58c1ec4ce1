#pragma once

#include "base/maths/vectors.h"

namespace Pelkor::Tools::Extensions {

enum class RESCALE_MODE { FIT, COVER };

/// The size of the same shape that just fits inside a box, or just covers it.
inline Vec2 RescaledSize(Vec2 size, Vec2 box, RESCALE_MODE mode) {
    if (size.x == 0 || size.y == 0) {
        return size;
    }
    // The side that decides is taken as it is, lest rounding leave it a pixel short.
    const Vec2 ratio = box / size;
    const bool widthDecides = (ratio.x < ratio.y) != (mode == RESCALE_MODE::COVER);
    return widthDecides ? Vec2(box.x, size.y * ratio.x) : Vec2(size.x * ratio.y, box.y);
}

}  // namespace Pelkor::Tools::Extensions
