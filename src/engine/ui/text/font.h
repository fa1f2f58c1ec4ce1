#pragma once

#include <memory>
#include <unordered_map>

#include "base/maths/rect.h"

namespace Platform {
class Image;
}

namespace Engine {

class Texture;

/// The one typeface, `State<Font>()`. Lengths are for a font size of 1. Each glyph is drawn once,
/// when first shown, as a distance field that serves every size and outline.
class Font {
public:
    struct Picture {
        std::shared_ptr<const Texture> atlas;  ///< null for a blank
        Rect rect;                             ///< from the origin on the baseline
        Rect uv;
    };

    static constexpr float kSpread = 0.22F;  ///< how far a field reaches beyond the glyph's edge
    static constexpr float kCapitalHeight = 0.72F;
    static constexpr float kLineHeight = 1.2F;

    /// Throws when the font file cannot be read.
    Font();
    ~Font();

    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right) const;
    const Picture& PictureOf(char32_t code);

private:
    struct Face;

    Picture Draw(char32_t code);
    /// Copies a field into the atlas, or into a new one when that is full, and gives its corner.
    PixelSize Pack(const Platform::Image& field);

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, Picture> _pictures;
    std::shared_ptr<Texture> _atlas;
    PixelSize _cursor{0};
    int _shelfHeight = 0;
};

}  // namespace Engine
