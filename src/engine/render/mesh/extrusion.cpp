/*
 * Builds flat-shaded or rounded slabs from 2D outlines. Extrude cleans the outline and turns it
 * counter-clockwise, which the normals and the ear cutting rely on. It then derives posts, from
 * which come both the inset caps and the sides, so their edges meet. Caps are triangulated by
 * cutting ears, and sides are strips of quads between neighbouring posts.
 */
#include "engine/render/mesh/extrusion.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int kCornerSteps = 3;
constexpr float kCreaseCosine = 0.75F;  ///< sides that meet at a sharper turn are lit apart

/// Where a side of the slab begins or ends.
struct Post {
    Vec2 position;
    Vec2 normal;
    Vec2 inset;  ///< moves both neighbouring sides inwards by one unit
};

float Cross(Vec2 a, Vec2 b) {
    // Positive when `b` lies counter-clockwise of `a`.
    return a.x * b.y - a.y * b.x;
}

bool IsClockwise(const Polygon& polygon) {
    float area = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        // Adds up twice the signed area, the last point joining the first. It is negative for a
        // clockwise outline.
        area += Cross(polygon[index], polygon[(index + 1) % polygon.size()]);
    }
    return area < 0;
}

Vec2 NormalOfSide(Vec2 from, Vec2 to) {
    // The side turned a quarter clockwise, which points outwards on a counter-clockwise outline:
    // from (0, 0) to (1, 0) it is (0, -1).
    return Math::Normalized(Vec2(to.y - from.y, from.x - to.x));
}

std::vector<Post> PostsOf(const Polygon& outline) {
    std::vector<Post> posts;
    const std::size_t count = outline.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 point = outline[index];
        const Vec2 before = NormalOfSide(outline[(index + count - 1) % count], point);
        const Vec2 after = NormalOfSide(point, outline[(index + 1) % count]);
        const float cosine = glm::dot(before, after);
        // Dividing by 1 + cosine makes the inset move each side by exactly one unit: at a square
        // corner the cosine is 0 and the inset is minus the sum of both normals. The floor of 0.25
        // limits its length at very sharp turns and prevents a division by zero when the outline
        // doubles back.
        const Vec2 inset = -(before + after) / std::max(1 + cosine, 0.25F);
        // A bend of 30 degrees has cosine 0.87 and shares one smooth normal; a square corner has 0
        // and gets two posts at one point, each with the normal of its own side.
        if (cosine > kCreaseCosine) {
            posts.push_back({point, Math::Normalized(before + after), inset});
        } else {
            posts.insert(posts.end(), {{point, before, inset}, {point, after, inset}});
        }
    }
    return posts;
}

bool IsEar(const Polygon& polygon, Vec2 a, Vec2 b, Vec2 c) {
    // The turn must not be clockwise, and no point may lie inside the triangle or on its closing
    // side from `c` to `a`. The strict tests on the other two sides keep the three corners from
    // blocking themselves.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(polygon, [&](Vec2 point) {
               return Cross(b - a, point - a) > 0 && Cross(c - b, point - b) > 0 &&
                      Cross(a - c, point - c) >= 0;
           });
}

/// Fills a counter-clockwise outline by cutting off one ear after another.
void AddCap(Geometry& geometry, Polygon outline, float z, Vec3 normal) {
    // Runs parallel to `outline`: both lose the same entry with each ear, so positions keep
    // matching their vertex numbers.
    std::vector<std::uint32_t> corners;
    for (const Vec2 point : outline) {
        corners.push_back(geometry.Add({Vec3(point, z), normal}));
    }
    // After a cut the step passes over the next point, which spreads the cuts around the outline
    // rather than fanning them from one place.
    for (std::size_t tip = 0, misses = 0; outline.size() >= 3; tip = (tip + 1) % outline.size()) {
        const std::size_t before = (tip + outline.size() - 1) % outline.size();
        const std::size_t after = (tip + 1) % outline.size();
        // The last three points are taken without a test.
        if (outline.size() == 3 || IsEar(outline, outline[before], outline[tip], outline[after])) {
            geometry.AddTriangle(corners[before], corners[tip], corners[after]);
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(tip));
            // Counts failures in a row; more of them than points left means that a whole round
            // found no ear.
            misses = 0;
        } else if (++misses > outline.size()) {
            throw std::invalid_argument("the outline crosses itself, or is too thin for its bevel");
        }
    }
}

void AddSides(Geometry& geometry, const std::vector<Post>& posts, float half, float bevel) {
    // With a bevel, each post gets a column of four vertices: for half 1 and bevel 0.25 they stand
    // at z = -1, -0.75, 0.75 and 1. The outer two carry the normals of the caps, so the light
    // blends across the bevel.
    const std::uint32_t rows = bevel > 0 ? 4 : 2;
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const auto& [position, normal, inset] : posts) {
        if (bevel > 0) {
            geometry.Add({Vec3(position + inset * bevel, -half), Math::kBack});
        }
        geometry.Add({Vec3(position, bevel - half), Vec3(normal, 0)});
        geometry.Add({Vec3(position, half - bevel), Vec3(normal, 0)});
        if (bevel > 0) {
            geometry.Add({Vec3(position + inset * bevel, half), Math::kForward});
        }
    }
    const auto count = static_cast<std::uint32_t>(posts.size());
    for (std::uint32_t post = 0; post < count; ++post) {
        const std::uint32_t left = first + post * rows;
        // Wraps from the last post to the first to close the ring. Between the two posts of a
        // creased corner the quads have no area, and AddTriangle drops them.
        const std::uint32_t right = first + (post + 1) % count * rows;
        for (std::uint32_t row = 0; row + 1 < rows; ++row) {
            geometry.AddQuad(left + row, right + row, right + row + 1, left + row + 1);
        }
    }
}

void DropRepeatedPoints(Polygon& polygon) {
    const auto isSame = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5F; };
    // Repeated points would make sides of no length, which have no normal. `unique` compares
    // neighbours only, so the last point is checked against the first apart.
    polygon.erase(std::unique(polygon.begin(), polygon.end(), isSame), polygon.end());
    if (polygon.size() > 1 && isSame(polygon.front(), polygon.back())) {
        polygon.pop_back();
    }
}

}  // namespace

Polygon RoundedRectangle(Vec2 size, float cornerRadius) {
    // Limited to half of the shorter side: a 4 by 2 rectangle with radius 3 gets radius 1, and its
    // arcs centre on x = -1 and 1.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    Polygon outline;
    float angle = 0;
    for (const Vec2 quadrant : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Both ends of the arc are included, so each corner adds four points, 30 degrees apart.
        // With radius 0 they coincide, and Extrude removes the repeats.
        for (int step = 0; step <= kCornerSteps; ++step) {
            const Vec2 direction =
                Math::DirectionAt(angle + 90.0F * static_cast<float>(step) / kCornerSteps);
            outline.push_back(quadrant * (size / 2.0F - radius) + direction * radius);
        }
        angle += 90;
    }
    return outline;
}

Polygon Smoothed(const Polygon& polygon) {
    Polygon smooth;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 next = polygon[(index + 1) % polygon.size()];
        // Each side keeps only its middle half: one from 0 to 4 leaves points at 1 and 3.
        smooth.push_back(glm::mix(polygon[index], next, 0.25F));
        smooth.push_back(glm::mix(polygon[index], next, 0.75F));
    }
    return smooth;
}

Geometry Extrude(Polygon outline, float height, float bevel) {
    DropRepeatedPoints(outline);
    if (IsClockwise(outline)) {
        std::ranges::reverse(outline);
    }
    const float half = height / 2;
    // Keeps the lower and upper bevels from crossing; without height there is no bevel either.
    bevel = std::min(bevel, half);
    const std::vector<Post> posts = PostsOf(outline);
    Polygon cap;
    for (const Post& post : posts) {
        cap.push_back(post.position + post.inset * bevel);
    }
    // Creased corners put two posts in one place, which the cap needs only once.
    DropRepeatedPoints(cap);

    Geometry geometry;
    AddCap(geometry, cap, -half, Math::kBack);
    if (height > 0) {
        AddCap(geometry, cap, half, Math::kForward);
        AddSides(geometry, posts, half, bevel);
    }
    return geometry;
}

}  // namespace Engine
