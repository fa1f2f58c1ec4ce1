#pragma once

#include <cstdint>
#include <string_view>

#include "base/maths/color.h"

class ColorExtensions {
public:
    static Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

    /// Over the text's UTF-16 code units, so that it is the same on every platform.
    static std::int32_t GetHashCode(std::string_view text);

    /// Always the same for one text, and never of the blues that are hard to read.
    static Color GetUniqueColor(std::string_view text, float saturation, float brightness);
};
