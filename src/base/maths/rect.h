#pragma once

#include <array>

#include <boost/describe/class.hpp>

#include "base/maths/vectors.h"

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0F; }

    /// Counter-clockwise from `min`.
    std::array<Vec2, 4> Corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

    /// The point that lies in another rectangle as the given one lies in this.
    Vec2 MapTo(const Rect& other, Vec2 point) const {
        return other.min + (point - min) / Size() * other.Size();
    }

    /// Edges count as inside.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    /// Touching edges count as overlapping.
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }

    bool operator==(const Rect&) const = default;

    BOOST_DESCRIBE_CLASS(Rect, (), (min, max), (), ())
};
