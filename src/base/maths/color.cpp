/*
 * Converts colours between hexadecimal text, hue-based values and float channels, and blends them.
 */
#include "base/maths/color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "base/maths/interpolation.h"

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') ||
        (!hasAlpha && text.size() != std::string_view("#RRGGBB").size())) {
        return std::nullopt;
    }
    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character that is no hexadecimal digit. Eight digits just
    // fill 32 bits, so the number cannot overflow.
    if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end) {
        return std::nullopt;
    }
    if (!hasAlpha) {
        // Appends full opacity, so `#FF8000` becomes 0xFF8000FF and red sits in the top byte
        // either way.
        packed = packed << 8 | 0xFF;
    }
    const auto channel = [&](int shift) {
        return static_cast<float>(packed >> shift & 0xFF) / 255;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(float hue, float saturation, float brightness) {
    // Hue 0 gives remainders 0, 4, 2, then 3, 1, 1 after the absolute value, and 1, 0, 0 after
    // clamping: red.
    const Vec3 pure =
        glm::clamp(glm::abs(glm::mod(hue * 6 + Vec3(0, 4, 2), 6.0F) - 3.0F) - 1.0F, 0.0F, 1.0F);
    return FromVector(Vec4(glm::mix(Vec3(1), pure, saturation) * brightness, 1));
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits; 0.5 becomes 128, written `80`.
    const auto byte = [](float channel) { return std::lround(Math::Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Math::Lerp(Color from, Color to, float ratio) {
    return Color::FromVector(Lerp(from.ToVector(), to.ToVector(), ratio));
}
