#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "base/maths/vectors.h"

/// Red, green, blue and opacity from 0 to 1, as they appear on screen. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);
    /// Hue, saturation and brightness, each from 0 to 1.
    static Color FromHsv(float hue, float saturation, float brightness);
    static Color FromVector(Vec4 rgba) { return {rgba.r, rgba.g, rgba.b, rgba.a}; }

    /// As "#RRGGBBAA".
    std::string ToHex() const;
    Vec4 ToVector() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    auto operator<=>(const Color&) const = default;

    /// Tints one colour with another.
    Color operator*(Color tint) const { return FromVector(ToVector() * tint.ToVector()); }
};

namespace Math {

Color Lerp(Color from, Color to, float ratio);

}  // namespace Math
