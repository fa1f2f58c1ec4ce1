#pragma once

#include <optional>
#include <vector>

#include "base/maths/rect.h"

namespace Playtest {

/// The level as a grid of the places that can be walked to, with how far each is from a goal.
class RouteMap {
public:
    /// Surveys the walls within the bounds, outwards from where the player stands.
    RouteMap(Rect bounds, Vec2 start);

    /// Whether the walls let a walker reach the edge of the bounds.
    bool Leaks() const { return _leaks; }

    /// Where the finish line can be touched; none when it cannot be reached.
    std::optional<Vec2> Finish() const { return _finish; }

    void SetGoal(Vec2 goal);

    /// World units around the walls to the goal; very far from a place that cannot be reached.
    float DistanceFrom(Vec2 point) const;

private:
    using Cell = glm::ivec2;

    Cell CellAt(Vec2 point) const;
    Vec2 CenterOf(Cell cell) const;
    bool Contains(Cell cell) const;
    std::size_t IndexOf(Cell cell) const { return cell.y * _size.x + cell.x; }
    bool Survey(Cell cell);

    /// Gives each open cell its distance from the first, which `isOpen` may take time to tell.
    template <class IsOpen>
    void Flood(Cell first, IsOpen isOpen);

    Rect _bounds;
    Cell _size;
    std::vector<bool> _isReachable;
    std::vector<float> _distances;
    std::optional<Vec2> _finish;
    bool _leaks = false;
};

}  // namespace Playtest
