/*
 * Turns the walls of a level into a grid of cells and measures walking distances over it. The
 * constructor floods outwards from the start and surveys cells as it meets them, which also finds
 * the finish line and any leak. SetGoal floods again from the goal, over the cells found open, and
 * DistanceFrom reads the result. Until SetGoal is called, the distances are those from the start.
 */
#include "playtest/route_map.h"

#include <deque>

#include "engine/physics/physics.h"
#include "game/map/arena.h"

namespace Playtest {
namespace {

constexpr float kCellSize = 0.4F;  ///< world units
/// A wall that only touches a cell's edge leaves it open, so a gap two cells wide is always open.
constexpr float kProbeSize = 0.9F * kCellSize;  ///< world units
// Marks a cell as not reached, so a route has to be shorter than this to count.
constexpr float kVeryFar = 1000;

constexpr glm::ivec2 kNeighbours[] = {{0, 1}, {1, 0},  {-1, 0}, {0, -1},
                                      {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

}  // namespace

template <class IsOpen>
void RouteMap::Flood(Cell first, IsOpen isOpen) {
    _distances.assign(_isReachable.size(), kVeryFar);
    // The first cell is entered without asking whether it is open, so a goal right beside a wall
    // still works.
    _distances[IndexOf(first)] = 0;
    // A straight step costs 0.4 and a diagonal one about 0.57, so the first way found to a cell
    // need not be the shortest, and a cell may be queued again.
    for (std::deque<Cell> frontier{first}; !frontier.empty(); frontier.pop_front()) {
        const Cell from = frontier.front();
        for (const Cell step : kNeighbours) {
            const Cell to = from + step;
            const float distance = _distances[IndexOf(from)] + glm::length(Vec2(step)) * kCellSize;
            // The gain must exceed a tenth of a cell, so that rounding alone never queues a cell
            // again. Contains has to come before IndexOf is used on the cell, and isOpen comes
            // last because it may be slow.
            if (Contains(to) && distance < _distances[IndexOf(to)] - kCellSize / 10 && isOpen(to)) {
                _distances[IndexOf(to)] = distance;
                frontier.push_back(to);
            }
        }
    }
}

// The size is cut to whole cells: a width of 1.5 units gives 3 cells, and the rest is left out.
RouteMap::RouteMap(Rect bounds, Vec2 start)
    : _bounds(bounds), _size(bounds.Size() / kCellSize), _isReachable(_size.x * _size.y) {
    // A closed cell stays very far, so Flood asks about it again from other neighbours.
    // Remembering the answer keeps it to one physics query a cell.
    std::vector<bool> isSurveyed(_isReachable.size());
    Flood(CellAt(start), [&](Cell cell) -> bool {
        if (!isSurveyed[IndexOf(cell)]) {
            isSurveyed[IndexOf(cell)] = true;
            _isReachable[IndexOf(cell)] = Survey(cell);
        }
        return _isReachable[IndexOf(cell)];
    });
}

void RouteMap::SetGoal(Vec2 goal) {
    Flood(CellAt(goal), [&](Cell cell) -> bool { return _isReachable[IndexOf(cell)]; });
}

float RouteMap::DistanceFrom(Vec2 point) const {
    // Right beside a wall the cell itself counts as closed.
    const Cell cell = CellAt(point);
    float nearest = _distances[IndexOf(cell)];
    for (const Cell step : kNeighbours) {
        if (Contains(cell + step)) {
            // The extra 0.8 is more than a diagonal step costs, so a cell that has a distance of
            // its own keeps it.
            nearest = std::min(nearest, _distances[IndexOf(cell + step)] + 2 * kCellSize);
        }
    }
    return nearest;
}

RouteMap::Cell RouteMap::CellAt(Vec2 point) const {
    return glm::clamp(Cell((point - _bounds.min) / kCellSize), Cell(0), _size - 1);
}

Vec2 RouteMap::CenterOf(Cell cell) const {
    return _bounds.min + (Vec2(cell) + 0.5F) * kCellSize;
}

bool RouteMap::Contains(Cell cell) const {
    return cell == glm::clamp(cell, Cell(0), _size - 1);
}

bool RouteMap::Survey(Cell cell) {
    using namespace Trelvane::Arena;
    const auto colliders =
        Engine::Physics::Overlapping(Engine::Shape::Box(CenterOf(cell), Vec2(kProbeSize), 0));
    const auto holds = [&](std::string_view tag) {
        return std::ranges::any_of(colliders,
                                   [&](const Engine::Collider* each) { return each->HasTag(tag); });
    };
    if (holds(kWallTag)) {
        return false;
    }
    // Of the cells that touch the finish line, the one nearest to x = 0 is kept.
    if (holds(kFinishLineTag) && (!_finish || std::abs(CenterOf(cell).x) < std::abs(_finish->x))) {
        _finish = CenterOf(cell);
    }
    // Adding or taking 1 moves both coordinates, so these two tests cover all four borders.
    _leaks = _leaks || !Contains(cell - 1) || !Contains(cell + 1);
    return true;
}

}  // namespace Playtest
