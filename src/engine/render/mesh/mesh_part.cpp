/*
 * Builds the triangles of one primitive from its fields. The fields are checked before anything
 * loops or divides by them; then the shape is made about its origin, gets its texture coordinates
 * and only then is placed, so that the texture does not depend on the placement. Boxes, quads and
 * polygons are outlines that get extruded, while the round shapes are profiles that get turned on
 * the lathe.
 */
#include "engine/render/mesh/mesh_part.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "base/maths/rect.h"
#include "engine/render/mesh/extrusion.h"
#include "engine/render/mesh/lathe.h"

namespace Engine {
namespace {

// The messages in `Check` spell out this limit and the next, so they must change together.
constexpr int kMostSegments = 128;
constexpr int kMostSmoothing = 4;
constexpr int kTubeSteps = 6;

/// A bevel that reached the middle of a corner's circle would fold the top over.
constexpr float kCornerPerBevel = 1.5F;

void Require(bool isSound, const char* problem) {
    if (!isSound) {
        throw std::invalid_argument(problem);
    }
}

void Check(const MeshPart& part) {
    // Zero passes here; a shape that ends up without triangles is refused later, in
    // `Mesh::AddPiece`.
    Require(std::min({part.size.x, part.size.y, part.size.z, part.radius, part.height, part.bevel,
                      part.thickness, part.cornerRadius, part.topRadius.value_or(0)}) >= 0,
            "a shape's lengths cannot be negative");
    Require(part.segments.value_or(3) >= 3 && part.segments.value_or(3) <= kMostSegments,
            "segments must be from 3 to 128");
    Require(part.smoothing >= 0 && part.smoothing <= kMostSmoothing,
            "smoothing must be from 0 to 4");
    Require(part.arc > 0 && part.arc <= 360, "arc must be above 0 and at most 360");
    Require(part.slot >= 0, "slot cannot be negative");
    Require(part.shape != MeshShape::Polygon || part.points.size() >= 3,
            "a polygon needs at least three points");
}

int SegmentsOf(const MeshPart& part) {
    switch (part.shape) {
        case MeshShape::Capsule:
            return part.segments.value_or(8);
        case MeshShape::Torus:
        case MeshShape::Ring:
        case MeshShape::Disc:
            return part.segments.value_or(28);
        default:
            return part.segments.value_or(16);
    }
}

Profile CylinderProfile(float bottom, float top, float half, float bevel) {
    Profile profile;
    // The bevel cannot outgrow either radius or half the height, so a pointed cone has none.
    if (bevel = std::min({bevel, bottom, top, half}); bevel > 0) {
        // Here neighbouring faces share their points, so the shading runs smoothly over the bevel.
        // With radii and half height of 0.5 and a bevel of 0.1, the outline is (0, -0.5), (0.4,
        // -0.5), (0.5, -0.4), (0.5, 0.4), (0.4, 0.5), (0, 0.5).
        profile.push_back({{0, -half}, {0, -1}});
        AddArc(profile, {bottom - bevel, bevel - half}, bevel, -90, 0, 1);
        AddArc(profile, {top - bevel, half - bevel}, bevel, 0, 90, 1);
        profile.push_back({{0, half}, {0, 1}});
    } else {
        // Each face brings its own two points, and the doubled ones crease the rims.
        AddFace(profile, {0, -half}, {bottom, -half});
        AddFace(profile, {bottom, -half}, {top, half});
        AddFace(profile, {top, half}, {0, half});
    }
    return profile;
}

Profile ProfileOf(const MeshPart& part, float half) {
    // The division rounds down, so 3 segments need the lower bound of 1. With 16 there are 4 steps
    // to a quarter and 8 from pole to pole.
    const int quarterSteps = std::max(SegmentsOf(part) / 4, 1);
    const float band = part.thickness / 2;
    const float top = part.topRadius.value_or(part.shape == MeshShape::Cone ? 0 : part.radius);
    Profile profile;
    switch (part.shape) {
        case MeshShape::Sphere:
            AddArc(profile, {0, 0}, part.radius, -90, 90, 2 * quarterSteps);
            return profile;
        case MeshShape::Capsule:
            // The wall between the balls needs no face: the lathe joins the end of this arc to the
            // start of the next.
            AddArc(profile, {0, -half}, part.radius, -90, 0, quarterSteps);
            AddArc(profile, {0, half}, top, 0, 90, quarterSteps);
            return profile;
        case MeshShape::Torus:
            // The first and last points coincide, which closes the tube.
            AddArc(profile, {part.radius, 0}, band, -180, 180, kTubeSteps);
            return profile;
        case MeshShape::Ring:
            AddFace(profile, {part.radius + band, 0}, {part.radius - band, 0});
            return profile;
        case MeshShape::Disc:
            AddFace(profile, {part.radius, 0}, {0, 0});
            return profile;
        default:
            return CylinderProfile(part.radius, top, half, part.bevel);
    }
}

Geometry ShapeOf(const MeshPart& part, float height) {
    switch (part.shape) {
        case MeshShape::None:
            return {};
        case MeshShape::Box: {
            // A third of the shorter side, times 1.5, is half of it, the most a corner can take:
            // on a side of 1, a bevel of 0.4 becomes 0.33 and its corner 0.5.
            const float bevel = std::min(part.bevel, std::min(part.size.x, part.size.y) / 3);
            const float corner = std::max(part.cornerRadius, bevel * kCornerPerBevel);
            return Extrude(RoundedRectangle(part.size, corner), part.end ? height : part.size.z,
                           bevel);
        }
        case MeshShape::Quad:
            return Extrude(RoundedRectangle(part.size, part.cornerRadius), 0, 0);
        case MeshShape::Polygon: {
            Polygon outline = part.points;
            for (int pass = 0; pass < part.smoothing; ++pass) {
                outline = Smoothed(outline);
            }
            return Extrude(outline, height, part.bevel);
        }
        default:
            return Lathe(ProfileOf(part, height / 2), SegmentsOf(part), part.arc);
    }
}

/// A texture lies on a shape as it is seen from above.
void ProjectTexture(Geometry& geometry) {
    // The bounds start inside out, so that the first vertex sets both corners.
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect bounds{Vec2(kFar), Vec2(-kFar)};
    for (const Geometry::Vertex& vertex : geometry.vertices) {
        bounds = {glm::min(bounds.min, Vec2(vertex.position)),
                  glm::max(bounds.max, Vec2(vertex.position))};
    }
    for (Geometry::Vertex& vertex : geometry.vertices) {
        // This runs from 0 to 1 across the shape, and the lower bound keeps one without width from
        // dividing by zero.
        vertex.uv = (Vec2(vertex.position) - bounds.min) / glm::max(bounds.Size(), 1e-6F);
    }
}

Mat4 PlacementOf(const MeshPart& part) {
    Mat4 placement = glm::translate(Mat4(1), part.position) *
                     glm::mat4_cast(Math::FromEuler(part.rotation)) *
                     glm::scale(Mat4(1), part.scale);
    if (part.end) {
        // The turn and the move to the middle act before the part's own scale, rotation and
        // position. From the origin to z = -2, the axis is 2 long and centred at -1.
        const Quat turn(Math::kBack, Math::Normalized(*part.end - part.start));
        placement =
            glm::translate(placement, (part.start + *part.end) / 2.0F) * glm::mat4_cast(turn);
    }
    return placement;
}

}  // namespace

Geometry MeshPart::Build() const {
    Check(*this);
    Geometry geometry = ShapeOf(*this, end ? glm::distance(start, *end) : height);
    ProjectTexture(geometry);
    return geometry.Transformed(PlacementOf(*this));
}

}  // namespace Engine
