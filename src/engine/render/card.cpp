/*
 * Turns a card into coloured vertices in a DrawQueue. Its colours and edge are worked out first,
 * so that a card with nothing to show is dropped before any sprite is looked at. A face then
 * supplies the rectangle, the texture coordinates and the brush, and its corners are carried into
 * the world along the card's two axes.
 */
#include "engine/render/card.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/render/wedge.h"

namespace Engine {
namespace {

using Brush = DrawQueue::Brush;
using Platform::Pixel;

constexpr float kEdgeMargin = 2;  ///< pixels around a shape, in which its edge fades out

/// Enough for a rectangle with two corners cut off.
constexpr std::uint32_t kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};

/// A card's rectangle in its own plane, and how it is painted.
struct Face {
    Rect rect;
    Rect uv;
    Brush brush;
};

Face FaceOfSprite(const Card& card, float pixelsPerUnit) {
    const Sprite& sprite = *card.sprite;
    // Screen pixels per sprite pixel: at 100 pixels per unit, a card 2 wide showing 400 sprite
    // pixels gives 0.5.
    const float magnification = pixelsPerUnit * card.size.x / sprite.PixelRect().Size().x;
    // Places the pivot at the origin: size (2, 4) with pivot (0.5, 0) runs from (-1, 0) to (1, 4).
    return {{-sprite.pivot * card.size, (1.0F - sprite.pivot) * card.size},
            sprite.UvRect(),
            {.kind = Brush::Kind::Image,
             .state = DrawQueue::kTransparent,
             .texture = sprite.texture.get(),
             .detail = sprite.texture->DetailFor(magnification)}};
}

Face FaceOfShape(const Card& card, float pixelsPerUnit) {
    // Half the blur falls outside the edge, so the rectangle must grow by it: size 2, softness 0.5
    // and 100 pixels per unit reach 1.25 + 0.02 = 1.27.
    const Vec2 reach = (card.size + card.softness) / 2.0F + kEdgeMargin / pixelsPerUnit;
    // The texture coordinates equal the positions, so that they measure the distance from the
    // centre.
    return {{-reach, reach}, {-reach, reach}, {Brush::Kind::Shape, DrawQueue::kTransparent}};
}

DrawQueue::Vertex StyleOf(const Card& card) {
    const float radius =
        std::min(card.size.x, card.size.y) / 2 * std::clamp(card.roundness, 0.0F, 1.0F);
    return {.color = Pixel::From(card.color),
            .secondColor = Pixel::From(card.borderWidth > 0 ? card.borderColor : card.color),
            .halfSize = card.size / 2.0F,
            .edge = {radius, card.borderWidth, card.softness}};
}

}  // namespace

void Card::AddTo(DrawQueue& queue, const DrawQueue::Turn& turn) const {
    const View& view = queue.GetView();
    const float scale = std::max(glm::length(right), glm::length(up));
    DrawQueue::Vertex vertex = StyleOf(*this);
    // The radius is the whole diagonal, not half, because a sprite's pivot may lie in a corner.
    if (scale <= 0 || size.x <= 0 || size.y <= 0 ||
        (vertex.color.a == 0 && vertex.secondColor.a == 0) ||
        !view.Sees(origin, (glm::length(size) + softness) * scale)) {
        return;
    }
    const float pixelsPerUnit = view.PixelsPerUnitAt(origin) * scale;
    const Face face =
        sprite != nullptr ? FaceOfSprite(*this, pixelsPerUnit) : FaceOfShape(*this, pixelsPerUnit);

    const auto addPolygon = [&](std::span<const Vec2> corners) {
        if (corners.size() < 3) {
            return;
        }
        // Four corners take 6 indices and six take all 12; the limit keeps the span within kFan.
        const std::size_t indexCount = std::min(3 * (corners.size() - 2), std::size(kFan));
        auto target = queue.Add(face.brush, turn, corners.size(), {kFan, indexCount}).begin();
        for (const Vec2 corner : corners) {
            vertex.position = origin + right * corner.x + up * corner.y;
            vertex.uv = face.rect.MapTo(face.uv, corner);
            *target++ = vertex;
        }
    };
    if (arc >= 360) {
        addPolygon(face.rect.Corners());
    } else {
        // An arc of 180 centred on 90 starts at 0 degrees. The cut turns about the card's origin,
        // so for a sprite about its pivot.
        std::ranges::for_each(CutWedge(face.rect, {0, 0}, arcCenter - arc / 2, arc), addPolygon);
    }
}

}  // namespace Engine
