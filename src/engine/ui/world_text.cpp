/*
 * Lays the text out around the object's origin, skips it when out of view, and queues one textured
 * quad per glyph. All the quads share a single turn, taken from the origin, so the text is sorted
 * as a whole.
 */
#include "engine/ui/world_text.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

using Platform::Pixel;

constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};

}  // namespace

void WorldText::Draw(DrawQueue& queue) const {
    const View& view = queue.GetView();
    const Mat4& toWorld = GetTransform().WorldMatrix();
    const Vec3 scale = GetTransform().WorldScale();
    const Vec3 origin = toWorld[3];
    // The matrix columns already hold rotation and scale; the camera's axes hold neither of the
    // object's, so the scale is put back by hand.
    const Vec3 right = billboard ? view.Right() * scale.x : Vec3(toWorld[0]);
    const Vec3 up = billboard ? view.Up() * scale.y : Vec3(toWorld[1]);
    const TextLayout& layout = LayOut({}, false, false);
    // Uses the whole extent, not half, because alignment may put all the text on one side of the
    // origin. The added font size leaves room for what hangs outside the extent, such as
    // descenders.
    if (!view.Sees(origin, glm::length((layout.extent + size) * Vec2(scale)))) {
        return;
    }
    const DrawQueue::Turn turn = queue.TurnAt(origin, order);
    ForEachGlyph(layout, [&](const auto& atlas, const Rect& rect, const Rect& uv,
                             const DrawList::GlyphStyle& style) {
        const DrawQueue::Brush brush{.kind = DrawQueue::Brush::Kind::Glyph,
                                     .state = DrawQueue::kTransparent,
                                     .texture = atlas.get()};
        auto vertex = queue.Add(brush, turn, 4, kQuad).begin();
        for (const Vec2 corner : rect.Corners()) {
            *vertex++ = {.position = origin + right * corner.x + up * corner.y,
                         .color = Pixel::From(style.color),
                         .secondColor = Pixel::From(style.outlineColor),
                         .uv = rect.MapTo(uv, corner),
                         .edge = {style.outlineWidth / style.spread / 2, 0, 0}};
        }
    });
}

}  // namespace Engine
