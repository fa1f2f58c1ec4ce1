/*
 * Draws a picture or a rounded shape, on a canvas or in the world. On a canvas, `Paint` picks the
 * source and hands over to `PaintPicture` or `PaintShape`, which add to the draw list in the
 * frame's units. In the world, `Draw` describes the same fields as one `Card`. A horizontal fill
 * shortens what is painted, while a radial one leaves the geometry alone and limits it to a wedge
 * or an arc.
 */
#include "engine/ui/image.h"

#include "base/maths/interpolation.h"
#include "engine/render/card.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"

namespace Engine {
namespace {

constexpr Color kLipShade{0.74F, 0.72F, 0.76F};

Rect LeftPartOf(Rect rect, float part) {
    rect.max.x = Math::Lerp(rect.min.x, rect.max.x, part);
    return rect;
}

Rect LargestOfShape(Vec2 shape, const Rect& area) {
    const Vec2 ratio = area.Size() / shape;
    // A 2 by 1 shape in a 100 by 100 area has the ratios 50 and 100; the smaller one gives 100 by
    // 50, centred.
    const Vec2 half = shape * std::min(ratio.x, ratio.y) / 2.0F;
    return {area.Center() - half, area.Center() + half};
}

/// The corners of the three by three slices, along the diagonal.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec4 border, Vec2 scale) {
    return {rect.min, rect.min + Vec2(border[0], border[1]) * scale,
            rect.max - Vec2(border[2], border[3]) * scale, rect.max};
}

Rect SliceAt(const std::array<Vec2, 4>& lines, int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

template <class Add>
void AddSlices(const Sprite& sprite, const Rect& rect, const Add& add) {
    // Borders shrink when there is no room for them.
    const Vec4 border = sprite.border;
    // How many times the borders fit: left and right borders of 40 each in a width of 40 give 0.5,
    // and both axes then shrink by the smaller factor. The floor of 1 avoids dividing by zero
    // where there is no border.
    const Vec2 room =
        rect.Size() / glm::max(Vec2(border[0] + border[2], border[1] + border[3]), 1.0F);
    const auto places = SliceLines(rect, border, Vec2(std::min({room.x, room.y, 1.0F})));
    // Dividing by the texture's size turns the borders into texture coordinates. They are not
    // shrunk, so a smaller border still shows its whole slice.
    const auto uvs = SliceLines(sprite.UvRect(), border, 1.0F / Vec2(sprite.texture->Size()));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            add(SliceAt(places, column, row), SliceAt(uvs, column, row));
        }
    }
}

}  // namespace

void Image::Paint(DrawList& list, const WidgetFrame& frame) const {
    if (fillAmount <= 0 || frame.rect.Size().x <= 0 || frame.rect.Size().y <= 0) {
        return;
    }
    if (fill == Fill::Radial && fillAmount < 1) {
        list.SetWedge(DrawList::Wedge{frame.rect.Center(), 0, 360 * fillAmount});
    }
    // A texture wins over a sprite when both are set.
    if (texture) {
        PaintPicture(list, frame, Sprite(texture));
    } else if (sprite) {
        PaintPicture(list, frame, *sprite);
    } else {
        PaintShape(list, frame);
    }
    // The wedge is state of the list and would otherwise cut what is painted after this image.
    list.SetWedge(std::nullopt);
}

void Image::Draw(DrawQueue& queue) const {
    const auto* layout = Owner().GetComponent<LayoutRect>();
    const Vec2 size = layout != nullptr ? layout->size : Vec2(1);
    const float arc = fill == Fill::Radial ? 360 * Math::Clamp01(fillAmount) : 360;
    const Mat4& toWorld = GetTransform().WorldMatrix();
    // The matrix's columns are the object's axes and, last, its position. Roundness is the
    // corners' diameter as a share of the shorter side: a radius of 10 on 40 by 100 gives 0.5, and
    // a `round` image gives 1.
    const Card card{.origin = toWorld[3],
                    .right = toWorld[0],
                    .up = toWorld[1],
                    .size = size,
                    .color = color,
                    .sprite = sprite.get(),
                    .roundness = 2 * RadiusFor(size) / std::min(size.x, size.y),
                    .softness = softness,
                    .borderWidth = borderWidth,
                    .borderColor = borderColor,
                    .arc = arc,
                    .arcCenter = arc / 2};
    card.AddTo(queue, queue.TurnAt(card.origin, order));
}

void Image::OnEnable() {
    // Under a canvas the image is painted by `Canvas::PaintAll`, so it skips the drawable's own
    // enabling.
    if (Owner().GetComponentInParent<Canvas>() == nullptr) {
        Drawable::OnEnable();
    }
}

float Image::RadiusFor(Vec2 size) const {
    return round ? std::min(size.x, size.y) / 2 : cornerRadius;
}

void Image::PaintShape(DrawList& list, const WidgetFrame& frame) const {
    Rect rect = fill == Fill::Horizontal ? LeftPartOf(frame.rect, fillAmount) : frame.rect;
    // Takes `rect` by reference, so the second call below uses the raised bottom edge.
    const auto add = [&](Color inside) {
        const float radius = RadiusFor(rect.Size());
        // With no corners, border or blur, a plain rectangle is enough.
        if (radius <= 0 && borderWidth <= 0 && softness <= 0) {
            return list.AddRect(rect, frame.Shade(inside));
        }
        list.AddShape(
            rect, {frame.Shade(inside), radius, borderWidth, frame.Shade(borderColor), softness});
    };
    // The lip's colour fills the whole shape first; the main colour then covers all but the lowest
    // `lip` units.
    if (lip > 0) {
        add(lipColor.value_or(color * kLipShade));
        rect.min.y += lip;
    }
    add(color);
}

void Image::PaintPicture(DrawList& list, const WidgetFrame& frame, const Sprite& picture) const {
    const Color tint = frame.Shade(color);
    const auto add = [&](const Rect& rect, const Rect& uv) {
        silhouette ? list.AddSilhouette(picture.texture, rect, tint, uv)
                   : list.AddImage(picture.texture, rect, tint, uv);
    };
    const float part = fill == Fill::Horizontal ? fillAmount : 1;
    // A sliced picture is laid out anew in the filled part, so a bar keeps its right-hand border
    // at any fill. `keepAspect` has no effect on it.
    if (picture.border != Vec4(0)) {
        return AddSlices(picture, LeftPartOf(frame.rect, part), add);
    }
    const Rect rect =
        keepAspect ? LargestOfShape(picture.PixelRect().Size(), frame.rect) : frame.rect;
    // Place and texture coordinates are cut by the same part, so the picture is cropped rather
    // than squeezed.
    add(LeftPartOf(rect, part), LeftPartOf(picture.UvRect(), part));
}

}  // namespace Engine
