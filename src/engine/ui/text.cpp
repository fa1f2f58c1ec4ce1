/*
 * Lays the text out in its widget's frame and adds the glyphs to the draw list. `Layout` and
 * `Paint` pass the same settings, so for an equal rectangle they share one cached layout.
 */
#include "engine/ui/text.h"

#include "engine/ui/canvas.h"

namespace Engine {

const TextLayout& Text::Layout() const {
    return LayOut(Canvas::FrameOf(Owner()).rect, wrap, shrinkToFit);
}

void Text::Paint(DrawList& list, const WidgetFrame& frame) const {
    ForEachGlyph(
        LayOut(frame.rect, wrap, shrinkToFit),
        [&](const auto& atlas, const Rect& rect, const Rect& uv, DrawList::GlyphStyle style) {
            // Fill and outline are separate colours, so each needs the frame's shading.
            style.color = frame.Shade(style.color);
            style.outlineColor = frame.Shade(style.outlineColor);
            list.AddGlyph(atlas, rect, uv, style);
        });
}

}  // namespace Engine
