#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/maths/rect.h"
#include "platform/image.h"

namespace Engine {

class Texture;

/// Flat things to draw over the world, back to front, in pixels from the lower left corner of the
/// screen. Building a list needs no window. Neighbours of one kind, texture and clip become one
/// draw.
class DrawList {
public:
    /// Texture coordinates that show a whole texture the right way up.
    static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

    struct ShapeStyle {
        Color color;
        float cornerRadius = 0;  ///< at most half the shorter side is used
        float borderWidth = 0;   ///< inside the edge
        Color borderColor;
        float softness = 0;  ///< width of the blur across the edge, for shadows and glows
    };

    /// For an atlas whose opacity is a distance field: one half on the glyph's edge, more inside.
    struct GlyphStyle {
        Color color;
        float spread = 1;  ///< from the edge to where the field ends, in the rectangle's units
        float outlineWidth = 0;  ///< outside the edge, less than the spread
        Color outlineColor;
    };

    /// A slice of the plane, for radial fills.
    struct Wedge {
        Vec2 center{0};
        float from = 0;   ///< degrees from the right axis
        float sweep = 0;  ///< degrees, counter-clockwise when positive
    };

    struct Point {
        Vec2 position{0};
        Vec2 uv{0};
        Color color;
    };

    /// Empties the list, and forgets its transform, clips and wedge.
    void Clear();

    /// Maps the positions and lengths of what is added from now on to pixels, through x and y.
    void SetTransform(const Mat4& toPixels);

    /// Hides what lies outside a rectangle of pixels (never transformed), or outside an outer clip.
    void PushClip(const Rect& pixels);
    void PopClip();

    /// Keeps only the part inside the wedge of the rectangles, shapes and images added from now on.
    void SetWedge(const std::optional<Wedge>& wedge) { _wedge = wedge; }

    void AddRect(const Rect& rect, Color color);
    void AddShape(const Rect& rect, const ShapeStyle& style);
    void AddCircle(Vec2 center, float radius, ShapeStyle style);
    void AddImage(const std::shared_ptr<const Texture>& texture, const Rect& rect, Color tint = {},
                  const Rect& uv = kWholeTexture);

    /// The picture's opacity alone, in one flat colour.
    void AddSilhouette(const std::shared_ptr<const Texture>& texture, const Rect& rect, Color color,
                       const Rect& uv = kWholeTexture);

    /// An outline covers earlier glyphs: add a line once outlined, then again plain.
    void AddGlyph(const std::shared_ptr<const Texture>& atlas, const Rect& rect, const Rect& uv,
                  const GlyphStyle& style);

    /// Three indices to a triangle, wound either way. The texture may be null.
    void AddTriangles(std::span<const Point> points, std::span<const std::uint32_t> indices,
                      const std::shared_ptr<const Texture>& texture = nullptr);

    // What the painter reads.

    enum class Kind { Plain, Image, Shape, Glyph };

    struct Vertex {
        Vec2 position{0};
        Vec2 uv{0};  ///< for a shape, pixels from its centre
        Platform::Pixel color;
        Platform::Pixel edgeColor;
        Vec2 halfSize{0};  ///< of a shape, in pixels
        Vec3 edge{0};      ///< pixels: corner radius or spread, border or outline, blur
    };

    struct Brush {
        Kind kind = Kind::Plain;
        std::shared_ptr<const Texture> texture;
        int detail = 0;
        std::optional<Rect> clip;

        bool operator==(const Brush&) const = default;
    };

    struct Batch {
        Brush brush;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    Brush BrushFor(const std::shared_ptr<const Texture>& texture, const Rect& rect,
                   const Rect& uv) const;
    void AddQuad(Brush brush, const Rect& rect, const Rect& uv, Vertex vertex);
    void Commit(Brush brush, std::size_t firstIndex);
    Vec2 ToPixels(Vec2 position) const;

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips;
    std::optional<Wedge> _wedge;
    glm::mat3x2 _transform{1};
    float _scale = 1;  ///< pixels to a unit under the transform
};

}  // namespace Engine
