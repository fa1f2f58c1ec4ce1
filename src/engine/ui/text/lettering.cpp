/*
 * Keeps the text's layout and turns it into layers of glyph rectangles. `LayOut` returns a
 * reference to the one cached layout, which a later call with other settings overwrites.
 * `ForEachGlyph` takes such a layout, fetches pictures made for a font size of 1 and scales them
 * by each glyph's own size.
 */
#include "engine/ui/text/lettering.h"

#include "base/context.h"
#include "engine/ui/text/font.h"

namespace Engine {
namespace {

/// In the order of `Lettering::Align`.
constexpr Vec2 kAlignments[] = {{0.5F, 0.5F}, {0, 0.5F}, {1, 0.5F}, {0.5F, 1}, {0.5F, 0},
                                {0, 1},       {1, 1},    {0, 0},    {1, 0}};

constexpr float kWidestOutline = 0.2F;  ///< of the font size; less than `Font::kSpread`
constexpr float kEdgeRoom = 0.06F;      ///< of the font size: where a glyph's edge fades out

Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

/// Without the margin of the field that an outline of that width leaves empty, which saves filling.
Rect Trimmed(const Rect& field, float outlineWidth) {
    // Without an outline, 0.22 - 0.06 = 0.16 comes off each side; at the widest outline the result
    // would be negative, so the field stays whole.
    const float unused = std::max(Font::kSpread - outlineWidth - kEdgeRoom, 0.0F);
    return {field.min + unused, field.max - unused};
}

}  // namespace

const TextLayout& Lettering::LayOut(const Rect& box, bool wraps, bool shrinks) const {
    const TextLayout::Options options{
        box, size, kAlignments[static_cast<int>(align)], lineSpacing, wraps, shrinks, richText};
    // Compares the inputs themselves, so the public fields can be written directly without
    // announcing a change.
    if (text != _laidOutText || options != _laidOutOptions) {
        _layout = TextLayout::Of(text, options);
        _laidOutText = text;
        _laidOutOptions = options;
    }
    return _layout;
}

void Lettering::ForEachGlyph(const TextLayout& layout, const AddGlyph& add) const {
    auto& font = State<Font>();
    // As a fraction of the size: 4 at size 32 gives 0.125, while 10 is cut to 0.2. A size of 0 has
    // no outline, which also avoids dividing by it.
    const float outline = size > 0 ? std::min(outlineWidth / size, kWidestOutline) : 0;
    const auto addLayer = [&](Vec2 offset, float width, std::optional<Color> flat) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            const auto& [atlas, field, uv] = font.PictureOf(glyph.code);
            if (!atlas) {
                continue;
            }
            const Rect shown = Trimmed(field, width);
            const Vec2 origin = glyph.origin + offset;
            const float alpha = color.a * glyph.alpha;
            // The text's own alpha is already in `alpha`; without `WithAlpha(1)`, an alpha of 0.5
            // would count twice and give 0.25.
            const Color fill = flat.value_or(glyph.color.value_or(color.WithAlpha(1)));
            add(atlas, {origin + shown.min * glyph.size, origin + shown.max * glyph.size},
                {field.MapTo(uv, shown.min), field.MapTo(uv, shown.max)},
                {Faded(fill, alpha), Font::kSpread * glyph.size, width * glyph.size,
                 Faded(flat.value_or(outlineColor), alpha)});
        }
    };
    if (shadowOffset != Vec2(0)) {
        // One flat colour for fill and outline, at the outline's width, so the shadow is as broad
        // as the outlined letters. The offset shrinks with the layout.
        addLayer(shadowOffset * layout.scale, outline, shadowColor);
    }
    if (outline > 0) {
        addLayer({0, 0}, outline, std::nullopt);
    }
    // The letters are added again on top, after all the outlines, so that no glyph's outline
    // covers its neighbour.
    addLayer({0, 0}, 0, std::nullopt);
}

}  // namespace Engine
