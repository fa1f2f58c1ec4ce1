#pragma once

#include "base/maths/rect.h"
#include "engine/scene/component.h"

namespace Engine {

/// Gives each active child a cell, left to right and top to bottom, which the child takes for its
/// parent's rectangle. With one fixed row or column it is a row or a column.
class GridLayout : public Component {
public:
    enum class Constraint { Free, FixedColumns, FixedRows };
    BOOST_DESCRIBE_NESTED_ENUM(Constraint, Free, FixedColumns, FixedRows)

    /// One of `count` cells in an area.
    Rect CellIn(const Rect& area, int index, int count) const;

    void OnFieldsChanged() override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Vec4 padding{0};       ///< left, bottom, right, top
    Vec2 alignment{0.5F};  ///< of the block of cells, from 0 at the left and bottom to 1
    Constraint constraint = Constraint::Free;  ///< when free, as many columns as fit
    int constraintCount = 1;

private:
    int ColumnsFor(float width, int count) const;

    BOOST_DESCRIBE_CLASS(GridLayout, (Component),
                         (cellSize, spacing, padding, alignment, constraint, constraintCount), (),
                         ())
};

}  // namespace Engine
