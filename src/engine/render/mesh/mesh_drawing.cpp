/*
 * Turns one appearance of a mesh into world-space vertices in the draw queue. Slicing, where
 * wanted, comes before the visibility test and the adding, since both read the matrix and the
 * spread that it changes. Adding picks a material for each piece, and a writer puts in the surface
 * and, for an opaque piece of an outlined figure, its swollen hull. The figure's number gives both
 * their stamp and their turn.
 */
#include "engine/render/mesh/mesh_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/outline.h"

namespace Engine {
namespace {

using Brush = DrawQueue::Brush;
using Turn = DrawQueue::Turn;
using Platform::Pixel;

// Stamps 1 to 255 fill the eight bits beside 0, which means no figure. Figure 254 gets 255, and
// figure 255 gets 1 again.
constexpr int kStamps = 255;

/// In widths: how far an outline comes towards the camera, lest the floor cut it at the feet.
constexpr float kOutlineLift = 2;

constexpr float kOutlineMargin = 0.25F;  ///< world units: wider than any outline

Vec3 CenterOf(const MeshDrawing& drawing) {
    return drawing.toWorld * Vec4(drawing.mesh.BoundsCenter(), 1);
}

// The spread is added before scaling because `ToWorld` shifts points in mesh space. The longest
// axis decides, so that a mesh stretched one way still fits.
float RadiusOf(const MeshDrawing& drawing) {
    const Mat4& axes = drawing.toWorld;
    return (drawing.mesh.BoundsRadius() + glm::length(drawing.spread)) *
           std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
}

/// Puts the pieces of one drawing into the queue.
class PieceWriter {
public:
    PieceWriter(const MeshDrawing& drawing, DrawQueue& queue)
        : _drawing(drawing),
          _queue(queue),
          _normalMatrix(NormalMatrixOf(drawing.toWorld)),
          _isMirrored(IsMirroring(drawing.toWorld)),
          _center(CenterOf(drawing)),
          _radius(RadiusOf(drawing)),
          _figure(drawing.outline != nullptr ? queue.NumberOf(drawing.outline) : 0) {}

    void Write(const Mesh::Piece& piece, const Material& material) {
        const Color lit = piece.color * material.color * _drawing.tint;
        if (lit.a <= 0) {
            return;
        }
        const Color shade =
            piece.shadeColor ? *piece.shadeColor * material.color : piece.color * material.Shade();
        // A textured piece counts as translucent whatever its colour, so it is sorted by place and
        // gets no hull.
        const bool isOpaque = lit.a >= 1 && !material.texture;
        WriteSurface(piece.geometry, material, isOpaque, Pixel::From(lit),
                     Pixel::From((shade * _drawing.tint).WithAlpha(lit.a)));
        // A drawing kept out of the outline has still stamped its pixels above, which keeps its
        // figure's hulls off it.
        if (isOpaque && _figure != 0 && _drawing.isOutlined) {
            WriteHull(piece.hull);
        }
    }

private:
    Gpu::DrawState SolidState() const {
        return {.blends = false,
                .testsDepth = true,
                .writesDepth = true,
                .hidesBackFaces = true,
                .stamp = static_cast<std::uint8_t>(_figure == 0 ? 0 : 1 + _figure % kStamps)};
    }

    Brush BrushFor(const Material& material, bool isOpaque) const {
        Brush brush{.state = isOpaque ? SolidState()
                                      : Gpu::DrawState{.testsDepth = true, .hidesBackFaces = true}};
        if (material.texture) {
            // The sphere's width on screen is set against the texture's diagonal: 100 pixels for
            // 300 by 400 texels give 0.2.
            const float pixels = 2 * _radius * _queue.GetView().PixelsPerUnitAt(_center);
            brush.kind = Brush::Kind::Image;
            brush.texture = material.texture.get();
            brush.detail =
                brush.texture->DetailFor(pixels / glm::length(Vec2(brush.texture->Size())));
        }
        if (material.shader) {
            brush.kind = Brush::Kind::Custom;
            brush.material = &material;
        }
        return brush;
    }

    Turn TurnFor(const Material& material, bool isOpaque) const {
        if (!isOpaque) {
            return _queue.TurnAt(_center, _drawing.order);
        }
        // Figure 3 has turn 6 for its surfaces and 7 for its hulls, and figure 4 begins with 8.
        if (_figure != 0) {
            return {Turn::Stage::Outlined, 2 * _figure};
        }
        // Custom shaders come last, so that they do not break up the one batch of plain meshes.
        return {Turn::Stage::Opaque, material.shader ? 1 : 0};
    }

    void WriteSurface(const Geometry& geometry, const Material& material, bool isOpaque, Pixel lit,
                      Pixel shade) {
        const Vec3 light = Math::Normalized(material.light);
        // The light value is a cosine less this threshold, so it is positive within the angle: for
        // 60 degrees, a normal 45 degrees off the light gives 0.71 - 0.5 = 0.21. No cosine is
        // below -1, so -2 keeps unlit surfaces well above 0.
        const float threshold = material.unlit ? -2 : std::cos(glm::radians(material.lightAngle));
        auto target = _queue
                          .Add(BrushFor(material, isOpaque), TurnFor(material, isOpaque),
                               geometry.vertices.size(), geometry.indices, _isMirrored)
                          .begin();
        for (const Geometry::Vertex& vertex : geometry.vertices) {
            *target++ = {.position = ToWorld(vertex.position),
                         .color = lit,
                         .secondColor = shade,
                         .uv = vertex.uv,
                         .light = glm::dot(DirectionOf(vertex.normal), light) - threshold};
        }
    }

    /// The figure's surfaces have stamped their pixels by the time its swollen hulls are drawn, so
    /// these show only around the whole of it, and never between two of its parts.
    void WriteHull(const Geometry& hull) {
        const Pixel color = Pixel::From(_drawing.outline->color);
        const float width = std::min(_drawing.outline->width, _radius);
        const Vec3 eye = _queue.GetView().Position();
        // This is a share of the way to the eye: a width of 0.06 seen from 12 units gives 0.01, or
        // 0.12 units.
        const float lift = kOutlineLift * width / std::max(glm::distance(eye, _center), 1.0F);
        Brush brush{.state = SolidState()};
        brush.state.avoidsStamp = true;
        brush.state.blends = color.a < 255;
        auto target = _queue
                          .Add(brush, {Turn::Stage::Outlined, 2 * _figure + 1},
                               hull.vertices.size(), hull.indices, _isMirrored)
                          .begin();
        for (const Geometry::Vertex& vertex : hull.vertices) {
            // The matrix gives only the direction, and the length is the hull's own, so the width
            // stays in world units at any scale.
            const Vec3 swelling = DirectionOf(vertex.normal) * (glm::length(vertex.normal) * width);
            *target++ = {glm::mix(ToWorld(vertex.position) + swelling, eye, lift), color, color};
        }
    }

    Vec3 ToWorld(Vec3 position) const {
        // With a spread of 1, x of -0.5, 0 and 0.5 becomes -1.5, 0 and 1.5: a point on an axis has
        // sign 0 and stays.
        const Vec2 shift = glm::sign(Vec2(position)) * _drawing.spread;
        return _drawing.toWorld * Vec4(position + Vec3(shift, 0), 1);
    }

    Vec3 DirectionOf(Vec3 normal) const {
        const Vec3 turned = _normalMatrix * normal;
        // The small term lets a zero normal come out as zero instead of dividing by zero.
        return turned * glm::inversesqrt(glm::dot(turned, turned) + 1e-20F);
    }

    const MeshDrawing& _drawing;
    DrawQueue& _queue;
    glm::mat3 _normalMatrix;
    bool _isMirrored;
    Vec3 _center;
    float _radius;
    int _figure;  ///< 0 without an outline
};

}  // namespace

// A scale of 3 becomes an axis of length 1 and a spread of 1, so an edge at 0.5 still lands at
// 1.5. Call it once: a second call would find length 1 and clear the spread.
void MeshDrawing::Slice() {
    for (const int axis : {0, 1}) {
        // Below one unit the corners would cross, so the mesh is squeezed as any other.
        const float scale = std::max(glm::length(toWorld[axis]), 1.0F);
        toWorld[axis] /= scale;
        spread[axis] = (scale - 1) / 2;
    }
}

// The margin is added without asking for an outline, which the renderer sets only after this test.
bool MeshDrawing::MayBeSeen(const View& view) const {
    const float radius = RadiusOf(*this);
    return radius > 0 && view.Sees(CenterOf(*this), radius + kOutlineMargin);
}

void MeshDrawing::AddTo(DrawQueue& queue) const {
    static const Material kWhite;
    PieceWriter writer(*this, queue);
    for (const Mesh::Piece& piece : mesh.Pieces()) {
        // Emptiness is tested first, as a size of 0 less 1 would wrap round. With two materials,
        // slot 5 takes index 1.
        const Material* material =
            materials.empty() ? nullptr
                              : materials[std::min(piece.slot, materials.size() - 1)].get();
        writer.Write(piece, material != nullptr ? *material : kWhite);
    }
}

}  // namespace Engine
