/*
 * Turns PNG, JPEG and SVG bytes into pixels through SDL_image, writes pixels out as PNG, and
 * copies or stretches blocks of them in memory. SDL's objects live in owning handles for the
 * length of one call, and what leaves is a plain `Image`. Decoding and encoding both go through
 * `RowFromBottom`, since SDL and `Image` order their rows oppositely. `IndexOf` checks a block and
 * finds its first pixel, so a block that does not fit throws before anything is copied.
 */
#include "platform/image.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "base/text/strings.h"
#include "platform/owned.h"

namespace Platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

// The stream reads the caller's bytes in place, so they must outlive it. SDL gives a null stream
// for zero bytes, hence the checks in the callers.
Stream StreamOver(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

/// SDL keeps the top row first.
void* RowFromBottom(const SDL_Surface& surface, int y) {
    // Of three rows, y = 0 is SDL's row 2. The pitch is a row's length in bytes, padding included,
    // so it can exceed the pixels' own bytes.
    return static_cast<char*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * surface.pitch;
}

std::optional<Image> ToImage(const Surface& loaded) {
    // RGBA32 means the byte order r, g, b, a on every machine, as in `Pixel`, so rows can be
    // copied as raw memory. A failed load stays null and ends as no image.
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                              : nullptr);
    if (!rgba || rgba->w == 0 || rgba->h == 0) {
        return std::nullopt;
    }
    Image image({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.At(0, y), RowFromBottom(*rgba, y), rgba->w * sizeof(Pixel));
    }
    return image;
}

// The string must outlive the stream, which keeps a bare pointer to it.
Stream StreamInto(std::string& bytes) {
    Stream stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

/// Zero unless the tag has the attribute, and it is a whole number without a unit.
int WholeAttribute(std::string_view tag, std::string_view name) {
    // The leading space keeps `stroke-width="2"` from passing for a width.
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t start = tag.find(opening);
    if (start == std::string_view::npos) {
        return 0;
    }
    const std::string_view rest = tag.substr(start + opening.size());
    return Strings::ToNumber<int>(rest.substr(0, rest.find('"'))).value_or(0);
}

}  // namespace

// Negative sides become 0. `_size` is declared before `_pixels`, so the clamped sides give the
// pixel count.
Image::Image(PixelSize size, Pixel fill)
    : _size(glm::max(size, 0)), _pixels(static_cast<std::size_t>(_size.x) * _size.y, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    const Stream stream = StreamOver(bytes);
    if (!stream || (IMG_isPNG(stream.get()) == 0 && IMG_isJPG(stream.get()) == 0)) {
        return std::nullopt;
    }
    return ToImage(Surface(IMG_Load_RW(stream.get(), SDL_FALSE)));
}

std::optional<Image> Image::FromSvg(std::string_view svg, PixelSize size) {
    const Stream stream = StreamOver(svg);
    if (!stream || IMG_isSVG(stream.get()) == 0) {
        return std::nullopt;
    }
    return ToImage(Surface(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)));
}

std::optional<PixelSize> Image::SizeOfSvg(std::string_view svg) {
    // Without an `<svg` the search gives npos, and `substr` would throw past the end; the clamp
    // yields an empty tag and two zeros instead.
    const std::string_view fromRoot = svg.substr(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = fromRoot.substr(0, fromRoot.find('>'));
    const PixelSize stated{WholeAttribute(root, "width"), WholeAttribute(root, "height")};
    if (stated.x > 0 && stated.y > 0) {
        return stated;
    }
    const std::optional<Image> drawn = FromSvg(svg);
    return drawn ? std::optional(drawn->Size()) : std::nullopt;
}

std::string Image::EncodePng() const {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (_pixels.empty() || !surface) {
        return {};
    }
    for (int y = 0; y < _size.y; ++y) {
        std::memcpy(RowFromBottom(*surface, y), &_pixels[IndexOf({0, y}, {_size.x, 1})],
                    _size.x * sizeof(Pixel));
    }
    std::string bytes;
    // SDL_FALSE leaves closing to the temporary stream's owner, at the end of this statement.
    const bool isSaved = IMG_SavePNG_RW(surface.get(), StreamInto(bytes).get(), SDL_FALSE) == 0;
    return isSaved ? bytes : std::string();
}

Image Image::Crop(PixelSize corner, PixelSize size) const {
    // In an image 4 wide, a 2x2 crop at (1, 1) starts at index 5 and copies pixels 5 and 6, then 9
    // and 10.
    const std::size_t first = IndexOf(corner, size);
    Image part(size);
    for (std::ptrdiff_t y = 0; y < size.y; ++y) {
        std::copy_n(_pixels.data() + first + y * _size.x, size.x, part._pixels.data() + y * size.x);
    }
    return part;
}

void Image::Paste(PixelSize corner, const Image& patch) {
    const PixelSize size = patch._size;
    const std::size_t first = IndexOf(corner, size);
    for (std::ptrdiff_t y = 0; y < size.y; ++y) {
        std::copy_n(patch._pixels.data() + y * size.x, size.x,
                    _pixels.data() + first + y * _size.x);
    }
}

Image Image::Resampled(PixelSize size) const {
    if (size == _size) {
        return *this;
    }
    Image stretched(size);
    for (int y = 0; y < size.y && !_pixels.empty(); ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Maps the pixel's centre, in doubled units to stay whole: from 4 wide to 2, x = 0
            // takes 1 * 4 / 4 = 1 and x = 1 takes 3.
            const PixelSize nearest = (2 * PixelSize(x, y) + 1) * _size / (2 * size);
            stretched.At(x, y) = At(nearest.x, nearest.y);
        }
    }
    return stretched;
}

std::size_t Image::IndexOf(PixelSize corner, PixelSize extent) const {
    // Subtracting the corner, already known not to be negative, avoids the overflow that adding
    // the extent could cause.
    if (std::min({corner.x, corner.y, extent.x, extent.y}) < 0 || extent.x > _size.x - corner.x ||
        extent.y > _size.y - corner.y) {
        throw std::out_of_range(fmt::format("{}x{} pixels at ({}, {}) do not fit an image of {}x{}",
                                            extent.x, extent.y, corner.x, corner.y, _size.x,
                                            _size.y));
    }
    return static_cast<std::size_t>(corner.y) * _size.x + corner.x;
}

}  // namespace Platform
