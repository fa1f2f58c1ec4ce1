#pragma once

#include <cstdint>

#include "platform/image.h"

namespace Engine {

/// A picture whose opacity is one half on the edge of a shape, and rises inwards with the distance.
struct DistanceField {
    /// How much of each pixel the shape covers, top row first.
    struct Bitmap {
        const std::uint8_t* coverage = nullptr;
        PixelSize size{0};
        int pitch = 0;  ///< bytes from one row to the next
    };

    /// One texel stands for an odd number of pixels each way. The field ends `spread` texels from
    /// the edge.
    static DistanceField Of(const Bitmap& bitmap, int pixelsPerTexel, float spread);

    Platform::Image image;
    float margin = 0;  ///< texels to the left of the bitmap, and below it
};

}  // namespace Engine
