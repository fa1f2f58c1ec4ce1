/*
 * Fits a grid's cells to its rectangle by multiplying the current cell size by one factor, which
 * keeps the shape. It runs on enabling and whenever UpdateCellSize is called.
 */
#include "core/widgets/adjust_grid_layout_cell_size.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Pelkor::Tools::UI {

using Engine::GridLayout;

void AdjustGridLayoutCellSize::UpdateCellSize() {
    if (!_gridlayout) {
        _gridlayout = Owner().GetComponent<GridLayout>();
    }
    GridLayout& grid = *_gridlayout;
    if (grid.constraint == GridLayout::Constraint::Free) {
        return;
    }
    maxConstraintCount = grid.constraintCount;
    layoutRect = grid.Owner().GetComponent<Engine::LayoutRect>();
    // Cells of no size have no shape to keep.
    if (grid.cellSize == Vec2(0)) {
        return;
    }
    const int fixedAxis = grid.constraint == GridLayout::Constraint::FixedColumns ? 0 : 1;
    const auto fixedCount = static_cast<float>(maxConstraintCount);
    // The free axis gets enough lines for the children: 7 in 3 columns make 3 rows. The minimum of
    // 1 keeps an empty grid from dividing by zero below.
    Vec2 cells(
        std::max(std::ceil(static_cast<float>(Owner().Children().size()) / fixedCount), 1.0F));
    cells[fixedAxis] = fixedCount;

    const Vec2 available =
        Engine::Canvas::FrameOf(grid.Owner()).rect.Size() - grid.spacing * (cells - 1.0F);
    // With 300 units left after spacing, 3 columns of 50 give a factor of 2.
    const Vec2 factors = available / (cells * grid.cellSize);
    grid.cellSize *= adjustBothAxis ? std::min(factors.x, factors.y) : factors[fixedAxis];
}

}  // namespace Pelkor::Tools::UI
