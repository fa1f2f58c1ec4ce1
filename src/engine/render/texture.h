#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/render/gpu/texture.h"
#include "platform/image.h"

namespace Engine {

/// A picture that can be drawn. Making, changing and reading one needs no window: its pixels go
/// to the graphics device when it is first drawn.
class Texture : public Asset {
public:
    explicit Texture(Platform::Image image = Platform::Image({1, 1}));

    std::vector<std::string_view> ImportedExtensions() const override {
        return {".svg", ".png", ".jpg"};
    }
    void Import(std::string_view extension, const std::string& bytes) override;

    /// A picture that stays sharp at any size; null when the document is bad.
    static std::shared_ptr<Texture> FromSvg(std::string svg);

    /// Every texture is held in this one format, whatever file it came from.
    virtual std::string FormatName() const { return "RGBA32"; }

    PixelSize Size() const { return _size; }
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }

    virtual const Platform::Image& Pixels() const;

    /// Replaces all pixels, and the size with them.
    virtual void SetPixels(Platform::Image image);

    /// Replaces the pixels under a patch, which must lie inside the texture.
    void SetPixels(PixelSize corner, const Platform::Image& patch);

    /// Takes a new size, all transparent: the pixels are not resampled.
    void Resize(PixelSize size) { SetPixels(Platform::Image(size)); }

    /// Takes the size and pixels of a PNG or JPEG file. False, and no change, for other bytes.
    bool LoadImage(std::string_view bytes);

    /// Which version to sample when one of its pixels covers `magnification` pixels of the screen:
    /// an SVG picture is drawn anew at each power of two, and all others have only level 0.
    int DetailFor(float magnification) const;

    /// The pixels on the device, brought up to date.
    virtual const Gpu::Texture& Upload(const Gpu::Lifetime& device, int detail = 0) const;

private:
    struct Rows {
        int first;
        int end;
    };

    bool LoadSvg(std::string svg);
    Platform::Image ImageAt(int detail) const;

    PixelSize _size;
    mutable std::optional<Platform::Image> _image;  ///< none until an SVG picture is read
    std::string _svg;
    mutable std::map<int, Gpu::Texture> _uploads;  ///< by detail
    mutable std::optional<Rows> _changedRows;

    BOOST_DESCRIBE_CLASS(Texture, (Asset), (), (), ())
};

}  // namespace Engine
