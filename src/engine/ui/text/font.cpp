/*
 * Reads one font face with FreeType and serves advances, kerning and glyph pictures, the advances
 * and pictures cached by character. The first request for a picture renders a large bitmap, turns
 * it into a distance field and packs that into the current atlas. Advances and drawing load into
 * the face's one glyph slot, so what a load leaves there must be used before the next.
 */
#include "engine/ui/text/font.h"

#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/render/texture.h"
#include "engine/ui/text/distance_field.h"
#include "platform/files.h"
#include "platform/owned.h"

namespace Engine {
namespace {

constexpr int kFieldSize = 64;    ///< texels of a field to one unit of font size
constexpr int kOversampling = 3;  ///< pixels of the glyph's bitmap to one texel
constexpr PixelSize kAtlasSize{1024, 512};

}  // namespace

struct Font::Face {
    float PerUnit(FT_Pos length) const {
        return static_cast<float>(length) / static_cast<float>(face->units_per_EM);
    }

    // Declared before the face so that it is destroyed after it: closing the library would also
    // free its faces.
    Platform::Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Platform::Owned<FT_FaceRec_, FT_Done_Face> face;
};

Font::Font() : _face(std::make_unique<Face>()) {
    const std::string file = Platform::FontsFolder() / "Lato-Black.ttf";
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool isOpen =
        FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0;
    // Handed over before the check, so that a throw still releases whatever was opened.
    _face->library.reset(library);
    _face->face.reset(face);
    // A width of 0 means the same as the height, here 64 * 3 = 192 pixels.
    if (!isOpen || FT_Set_Pixel_Sizes(face, 0, kFieldSize * kOversampling) != 0) {
        throw std::runtime_error("Cannot read the font " + file);
    }
}

Font::~Font() = default;

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    // A character that fails to load keeps the 0 just inserted and is not tried again. Unscaled
    // lengths are in font units: 1000 in an em of 2000 gives 0.5.
    if (isNew && FT_Load_Char(_face->face.get(), code, FT_LOAD_NO_SCALE) == 0) {
        entry->second = _face->PerUnit(_face->face->glyph->advance.x);
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    FT_Face face = _face->face.get();
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                   FT_KERNING_UNSCALED, &kerning);
    return _face->PerUnit(kerning.x);
}

const Font::Picture& Font::PictureOf(char32_t code) {
    // References into an `unordered_map` survive later insertions, so a picture handed out stays
    // valid as others are added.
    const auto [entry, isNew] = _pictures.try_emplace(code);
    if (isNew) {
        entry->second = Draw(code);
    }
    return entry->second;
}

Font::Picture Font::Draw(char32_t code) {
    const FT_GlyphSlotRec& glyph = *_face->face->glyph;
    // A space has no bitmap and gets a picture without an atlas; its advance is served separately.
    if (FT_Load_Char(_face->face.get(), code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 ||
        glyph.bitmap.width == 0) {
        return {};
    }
    const PixelSize size(glyph.bitmap.width, glyph.bitmap.rows);
    const DistanceField field = DistanceField::Of({glyph.bitmap.buffer, size, glyph.bitmap.pitch},
                                                  kOversampling, kSpread * kFieldSize);
    const Vec2 texels = field.image.Size();
    const Vec2 corner = Pack(field.image);
    // `bitmap_top` counts up from the baseline to the top row, so taking off the height gives the
    // bottom. With a left of 6, a top and height of 138 and a margin of 15, the origin is (-13,
    // -15) texels.
    const Vec2 origin =
        Vec2(glyph.bitmap_left, glyph.bitmap_top - size.y) / float{kOversampling} - field.margin;
    return {_atlas,
            {origin / float{kFieldSize}, (origin + texels) / float{kFieldSize}},
            {corner / Vec2(kAtlasSize), (corner + texels) / Vec2(kAtlasSize)}};
}

PixelSize Font::Pack(const Platform::Image& field) {
    const PixelSize size = field.Size();
    // Glyphs stand side by side on shelves. At x = 1000 a field 41 wide would pass 1024, so it
    // starts a new shelf above the tallest field of this one.
    if (_cursor.x + size.x > kAtlasSize.x) {
        _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    }
    if (!_atlas || _cursor.y + size.y > kAtlasSize.y) {
        // The full atlas lives on through the pictures that share it.
        _atlas = std::make_shared<Texture>(Platform::Image(kAtlasSize));
        _cursor = {0, 0};
    }
    _atlas->SetPixels(_cursor, field);
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, _cursor + PixelSize(size.x, 0));
}

}  // namespace Engine
