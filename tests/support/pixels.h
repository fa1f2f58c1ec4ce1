#pragma once

#include <cstdlib>
#include <ostream>

#include <gmock/gmock.h>

#include "platform/image.h"

namespace Platform {

inline void PrintTo(Pixel pixel, std::ostream* stream) {
    *stream << pixel.ToColor().ToHex();
}

}  // namespace Platform

/// Matches a pixel that shows a colour, give or take the rounding of a graphics driver.
MATCHER_P(Shows, color, "shows " + Color(color).ToHex()) {
    const Vec4 error = glm::abs(arg.ToColor().ToVector() - Color(color).ToVector());
    return glm::all(glm::lessThan(error, Vec4(3.0F / 255)));
}

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
