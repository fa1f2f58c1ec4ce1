/*
 * Gathers rectangles, shapes, images and glyphs as vertices already in pixels, with indices and
 * batches to draw them by. AddQuad and AddTriangles append the geometry, then Commit gives the new
 * indices to a batch. The transform, clip and wedge are read as each thing is added, so changing
 * them later leaves earlier things as they were. Order is kept: only neighbours with equal brushes
 * are joined.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/render/wedge.h"

namespace Engine {

using Platform::Pixel;

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clips.clear();
    _wedge.reset();
    // Goes through SetTransform so that the scale returns to 1 together with the matrix.
    SetTransform(Mat4(1));
}

// Keeps the x and y of the first, second and fourth columns, that is, both axes and the
// translation.
void DrawList::SetTransform(const Mat4& toPixels) {
    _transform = {Vec2(toPixels[0]), Vec2(toPixels[1]), Vec2(toPixels[3])};
    // One factor for all lengths: stretching by 2 and 8 gives the root of 16, which is 4. The
    // absolute value keeps a mirroring transform from yielding the root of a negative number.
    _scale = std::sqrt(std::abs(glm::determinant(glm::mat2(_transform))));
}

// Each stored clip is already cut by those outside it, so the last one alone is enough. Clips that
// don't overlap leave a minimum above the maximum, which Device::SetClip turns into an empty box.
void DrawList::PushClip(const Rect& pixels) {
    const Rect outer = _clips.empty() ? pixels : _clips.back();
    _clips.push_back({glm::max(outer.min, pixels.min), glm::min(outer.max, pixels.max)});
}

void DrawList::PopClip() {
    if (!_clips.empty()) {
        _clips.pop_back();
    }
}

void DrawList::AddRect(const Rect& rect, Color color) {
    AddQuad({Kind::Plain}, rect, {}, {.color = Pixel::From(color)});
}

void DrawList::AddShape(const Rect& rect, const ShapeStyle& style) {
    const Vec2 half = rect.Size() / 2.0F;
    // Must come before the division by the scale below.
    if (half.x <= 0 || half.y <= 0 || _scale <= 0) {
        return;
    }
    // At least one pixel, so that a shape without softness still has a smooth edge.
    const float blur = std::max(style.softness * _scale, 1.0F);
    const float radius = std::clamp(style.cornerRadius, 0.0F, std::min(half.x, half.y));
    // Room for the outer half of the blur and one pixel more: half size 10, scale 2 and softness 3
    // give a blur of 6 pixels and a reach of 10 + 4 / 2 = 12.
    const Vec2 reach = half + (blur / 2 + 1) / _scale;
    AddQuad({Kind::Shape}, {rect.Center() - reach, rect.Center() + reach},
            {-reach * _scale, reach * _scale},
            {.color = Pixel::From(style.color),
             .edgeColor = Pixel::From(style.borderWidth > 0 ? style.borderColor : style.color),
             .halfSize = half * _scale,
             .edge = {radius * _scale, style.borderWidth * _scale, blur}});
}

void DrawList::AddCircle(Vec2 center, float radius, ShapeStyle style) {
    style.cornerRadius = radius;
    AddShape({center - radius, center + radius}, style);
}

void DrawList::AddImage(const std::shared_ptr<const Texture>& texture, const Rect& rect, Color tint,
                        const Rect& uv) {
    if (!texture) {
        return AddRect(rect, tint);
    }
    AddQuad(BrushFor(texture, rect, uv), rect, uv, {.color = Pixel::From(tint)});
}

void DrawList::AddSilhouette(const std::shared_ptr<const Texture>& texture, const Rect& rect,
                             Color color, const Rect& uv) {
    // The texture must not be null here, since BrushFor asks it for its size.
    AddQuad(BrushFor(texture, rect, uv), rect, uv, {.edgeColor = Pixel::From(color)});
}

void DrawList::AddGlyph(const std::shared_ptr<const Texture>& atlas, const Rect& rect,
                        const Rect& uv, const GlyphStyle& style) {
    // Without an outline the edge colour has zero alpha, so a glyph whose own colour is also clear
    // is dropped by AddQuad.
    AddQuad({Kind::Glyph, atlas}, rect, uv,
            {.color = Pixel::From(style.color),
             .edgeColor = Pixel::From(style.outlineWidth > 0 ? style.outlineColor : Color{.a = 0}),
             .edge = Vec3(style.spread, style.outlineWidth, 0) * _scale});
}

// Applies the transform and the clip but not the wedge. The indices count from the first of the
// given points.
void DrawList::AddTriangles(std::span<const Point> points, std::span<const std::uint32_t> indices,
                            const std::shared_ptr<const Texture>& texture) {
    const std::size_t firstIndex = _indices.size();
    for (const std::uint32_t index : indices) {
        // Runs before the points are added, while the vertex count is still the base: with 8
        // vertices present, index 2 becomes 10.
        _indices.push_back(static_cast<std::uint32_t>(_vertices.size()) + index);
    }
    for (const Point& point : points) {
        _vertices.push_back({ToPixels(point.position), point.uv, Pixel::From(point.color)});
    }
    Commit({texture ? Kind::Image : Kind::Plain, texture}, firstIndex);
}

DrawList::Brush DrawList::BrushFor(const std::shared_ptr<const Texture>& texture, const Rect& rect,
                                   const Rect& uv) const {
    // The lesser of the two, so that the stretched middle of a sliced image asks for no more.
    const Vec2 stretch = glm::abs(rect.Size() / (uv.Size() * Vec2(texture->Size())));
    // A 200 by 200 texture shown whole on 50 by 100 units is stretched by 0.25 and 0.5; at scale 2
    // the detail is chosen for 0.25 * 2 = 0.5.
    const int detail = texture->DetailFor(std::min(stretch.x, stretch.y) * _scale);
    return {Kind::Image, texture, detail};
}

void DrawList::AddQuad(Brush brush, const Rect& rect, const Rect& uv, Vertex vertex) {
    const Vec2 size = rect.Size();
    // Rejecting an empty rectangle here also keeps MapTo from having to place corners within a
    // side of length zero.
    if ((vertex.color.a == 0 && vertex.edgeColor.a == 0) || size.x == 0 || size.y == 0) {
        return;
    }
    const auto addPolygon = [&](std::span<const Vec2> corners) {
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        for (const Vec2 corner : corners) {
            vertex.position = ToPixels(corner);
            vertex.uv = rect.MapTo(uv, corner);
            _vertices.push_back(vertex);
        }
        // A fan around the first corner, which suits convex polygons: five corners give 0 1 2, 0 2
        // 3 and 0 3 4. Fewer than three give no triangle.
        for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
            _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
        }
    };
    const std::size_t firstIndex = _indices.size();
    if (_wedge) {
        std::ranges::for_each(CutWedge(rect, _wedge->center, _wedge->from, _wedge->sweep),
                              addPolygon);
    } else {
        addPolygon(rect.Corners());
    }
    Commit(std::move(brush), firstIndex);
}

// Takes every index from firstIndex to the end as newly added, so it must be called once after
// each addition.
void DrawList::Commit(Brush brush, std::size_t firstIndex) {
    if (firstIndex == _indices.size()) {
        return;
    }
    // The clip is set before the comparison, so that a change of clip starts a new batch.
    if (!_clips.empty()) {
        brush.clip = _clips.back();
    }
    if (_batches.empty() || _batches.back().brush != brush) {
        _batches.push_back({std::move(brush), firstIndex});
    }
    _batches.back().indexCount += _indices.size() - firstIndex;
}

Vec2 DrawList::ToPixels(Vec2 position) const {
    return _transform * Vec3(position, 1);
}

}  // namespace Engine
