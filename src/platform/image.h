#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths/color.h"

namespace Platform {

/// A colour at eight bits a channel. Transparent by default.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color) {
        const auto toByte = [](float value) {
            return static_cast<std::uint8_t>(value >= 1 ? 255 : value > 0 ? value * 255 + 0.5F : 0);
        };
        return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    }

    Color ToColor() const { return Color::FromVector(Vec4(r, g, b, a) / 255.0F); }

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Like the screen, it counts from the lower left corner, so the bottom row
/// comes first. Colours are not multiplied by their opacity.
class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, Pixel fill = {});

    /// Reads the bytes of a PNG or JPEG file; none when they are neither.
    static std::optional<Image> Decode(std::string_view bytes);

    /// Draws an SVG document as large as fits the size, or else at its own; none when it is bad.
    static std::optional<Image> FromSvg(std::string_view svg, PixelSize size = {0, 0});

    /// The size that an SVG document gives itself, mostly found without drawing it.
    static std::optional<PixelSize> SizeOfSvg(std::string_view svg);

    /// The bytes of a PNG file; empty for an image without pixels.
    std::string EncodePng() const;

    PixelSize Size() const { return _size; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// These three throw `std::out_of_range` for pixels outside the image.
    Pixel& At(int x, int y) { return _pixels[IndexOf({x, y}, {1, 1})]; }
    Pixel At(int x, int y) const { return _pixels[IndexOf({x, y}, {1, 1})]; }
    Image Crop(PixelSize corner, PixelSize size) const;

    /// Replaces the pixels under a patch, which must lie inside the image.
    void Paste(PixelSize corner, const Image& patch);

    /// Stretched to a size, taking the nearest pixel.
    Image Resampled(PixelSize size) const;

    bool operator==(const Image&) const = default;

private:
    std::size_t IndexOf(PixelSize corner, PixelSize extent) const;

    PixelSize _size{0};
    std::vector<Pixel> _pixels;
};

}  // namespace Platform
