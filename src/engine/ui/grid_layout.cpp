/*
 * Works out the cell of one child from its index and the number of children. The columns come from
 * the constraint, the rows follow from them, and the resulting block is aligned within the padded
 * area.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

int DivideRoundingUp(int count, int by) {
    // 7 by 3 gives 3. Both are expected to be positive.
    return (count + by - 1) / by;
}

}  // namespace

Rect GridLayout::CellIn(const Rect& area, int index, int count) const {
    const Rect inner{area.min + Vec2(padding[0], padding[1]),
                     area.max - Vec2(padding[2], padding[3])};
    // `count` must be at least 1, or the bounds of the clamp would cross.
    const int columns = std::clamp(ColumnsFor(inner.Size().x, count), 1, count);
    const int rows = DivideRoundingUp(count, columns);
    const Vec2 pitch = cellSize + spacing;
    // The last cell has no gap after it: 3 cells of 100 spaced by 10 take 330 - 10 = 320.
    const Vec2 block = Vec2(columns, rows) * pitch - spacing;
    const Vec2 corner = inner.min + (inner.Size() - block) * alignment +
                        Vec2(index % columns, rows - 1 - index / columns) * pitch;
    return {corner, corner + cellSize};
}

void GridLayout::OnFieldsChanged() {
    if (constraintCount < 1) {
        throw std::invalid_argument("constraintCount must be at least 1");
    }
}

int GridLayout::ColumnsFor(float width, int count) const {
    switch (constraint) {
        case Constraint::FixedColumns:
            return constraintCount;
        case Constraint::FixedRows:
            return DivideRoundingUp(count, std::max(constraintCount, 1));
        case Constraint::Free:
            break;
    }
    // The added spacing makes up for the missing last gap: a width of 320 gives 330 / 110 = 3
    // columns.
    return static_cast<int>((width + spacing.x) / std::max(cellSize.x + spacing.x, 1.0F));
}

}  // namespace Engine
