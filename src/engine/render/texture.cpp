/*
 * Holds a picture as pixels or as an SVG document, and makes the other forms when they are asked
 * for. While there is a document, Pixels draws it once and keeps the result, and Upload draws it
 * for each detail. Setting pixels drops the document and the uploads, while a patch just marks
 * rows for the next Upload to send.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kShortestSvgSide = 16;   ///< pixels
constexpr float kLongestSvgSide = 2048;  ///< pixels

/// A little enlargement is not seen, and saves drawing a picture at twice the size.
constexpr float kToleratedBlur = 1.05F;

}  // namespace

Texture::Texture(Platform::Image image) : _size(image.Size()), _image(std::move(image)) {}

void Texture::Import(std::string_view extension, const std::string& bytes) {
    if (!(extension == ".svg" ? LoadSvg(bytes) : LoadImage(bytes))) {
        throw std::invalid_argument("this is no picture, or one without a size");
    }
}

std::shared_ptr<Texture> Texture::FromSvg(std::string svg) {
    auto texture = std::make_shared<Texture>();
    return texture->LoadSvg(std::move(svg)) ? texture : nullptr;
}

const Platform::Image& Texture::Pixels() const {
    if (!_image) {
        // A document that fails to draw yields a 1 by 1 image, so resampling keeps the promised
        // size.
        _image = ImageAt(0).Resampled(_size);
    }
    return *_image;
}

void Texture::SetPixels(Platform::Image image) {
    _size = image.Size();
    _image = std::move(image);
    _svg.clear();
    _uploads.clear();
    _changedRows.reset();
}

void Texture::SetPixels(PixelSize corner, const Platform::Image& patch) {
    // An SVG picture becomes plain pixels first, or later uploads would be drawn from the document
    // without the patch.
    if (!_svg.empty()) {
        SetPixels(Pixels());
    }
    _image->Paste(corner, patch);
    const Rows rows{corner.y, corner.y + patch.Size().y};
    // One span covers all patches since the last upload: rows 2 to 5 and 10 to 12 become 2 to 12.
    const Rows before = _changedRows.value_or(rows);
    _changedRows = Rows{std::min(before.first, rows.first), std::max(before.end, rows.end)};
}

bool Texture::LoadImage(std::string_view bytes) {
    std::optional<Platform::Image> image = Platform::Image::Decode(bytes);
    if (image) {
        SetPixels(std::move(*image));
    }
    return image.has_value();
}

int Texture::DetailFor(float magnification) const {
    if (_svg.empty() || !std::isfinite(magnification)) {
        return 0;
    }
    const auto side = static_cast<float>(std::max(Width(), Height()));
    // A side of 100 magnified 3 times wants about 286 pixels, and rounding up gives level 2, or
    // 400. Rounding up can nearly double the side, so the limit here is half the longest.
    const float wanted =
        std::clamp(side * magnification / kToleratedBlur, kShortestSvgSide, kLongestSvgSide / 2);
    return static_cast<int>(std::ceil(std::log2(wanted / side)));
}

const Gpu::Texture& Texture::Upload(const Gpu::Lifetime& device, int detail) const {
    auto upload = _uploads.find(detail);
    // A new upload takes the whole image, changed rows included. Only a live one needs the strip
    // below.
    if (upload == _uploads.end() || !upload->second.IsAlive()) {
        upload = _uploads.insert_or_assign(detail, Gpu::Texture(device, ImageAt(detail))).first;
    } else if (_changedRows) {
        const PixelSize corner{0, _changedRows->first};
        upload->second.Write(corner, _image->Crop(corner, {Width(), _changedRows->end - corner.y}));
    }
    _changedRows.reset();
    return upload->second;
}

bool Texture::LoadSvg(std::string svg) {
    const std::optional<PixelSize> size = Platform::Image::SizeOfSvg(svg);
    if (size) {
        _size = *size;
        _svg = std::move(svg);
        _image.reset();
    }
    return size.has_value();
}

Platform::Image Texture::ImageAt(int detail) const {
    if (_svg.empty()) {
        return *_image;
    }
    // Rounding up keeps at least one pixel at negative details: 100 at level -3 becomes 13.
    const PixelSize size = glm::ceil(Vec2(Size()) * std::exp2(static_cast<float>(detail)));
    return Platform::Image::FromSvg(_svg, size).value_or(Platform::Image({1, 1}));
}

}  // namespace Engine
