#include "core/images/color_extensions.h"

#include <filesystem>

std::int32_t ColorExtensions::GetHashCode(std::string_view text) {
    std::u16string units(text.begin(), text.end());
    try {
        // A path is the one converter between the two encodings that the standard has not retired.
        units = std::filesystem::path(std::u8string(text.begin(), text.end())).u16string();
    } catch (const std::filesystem::filesystem_error&) {
        // Not UTF-8, so each byte stands for itself.
    }
    std::uint32_t hash = 0;
    for (const char16_t unit : units) {
        hash = hash * 31 + unit;
    }
    return static_cast<std::int32_t>(hash);
}

Color ColorExtensions::GetUniqueColor(std::string_view text, float saturation, float brightness) {
    constexpr float kFirstBlue = 220.0F / 360;
    constexpr float kBlues = 50.0F / 360;
    const float hue = static_cast<float>(static_cast<std::uint32_t>(GetHashCode(text))) * 0x1p-32F;
    return Color::FromHsv(hue >= kFirstBlue ? hue + kBlues : hue, saturation, brightness);
}
