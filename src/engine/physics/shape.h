#pragma once

#include <optional>

#include "base/maths/rect.h"

namespace Engine {

/// A box or a circle in the plane of the level, in world units.
class Shape {
public:
    /// Where a segment enters a shape.
    struct Entry {
        float fraction;  ///< of the segment's length
        Vec2 normal;
    };

    static Shape Box(Vec2 center, Vec2 size, float degrees);
    static Shape Circle(Vec2 center, float radius);

    const Rect& Bounds() const { return _bounds; }

    /// None for a segment that misses the shape or starts inside it.
    std::optional<Entry> Intersect(Vec2 from, Vec2 to) const;

    bool Overlaps(const Shape& other) const;

    /// How far along, from 0 to 1, it first touched another shape on the straight `travel` that
    /// brought it to where it is. None when it never did.
    std::optional<float> FirstTouch(const Shape& other, Vec2 travel) const;

private:
    class Solid;

    Vec2 _center{0};
    Vec2 _halfSize{0};
    float _radians = 0;
    std::optional<float> _radius;
    Rect _bounds;
};

}  // namespace Engine
