#pragma once

#include "engine/ui/grid_layout.h"
#include "engine/ui/layout_rect.h"

namespace Pelkor::Tools::UI {

/// Scales the cells of a grid with fixed columns or rows to fill its rectangle, keeping their
/// shape.
class AdjustGridLayoutCellSize final : public Engine::Component {
public:
    void UpdateCellSize();

    bool adjustBothAxis = false;  ///< so that all rows and all columns fit, not only the fixed ones

private:
    void OnEnable() override { UpdateCellSize(); }

    Ref<Engine::GridLayout> _gridlayout;  ///< the one on its own object unless set
    int maxConstraintCount = 0;           ///< the grid's, as at the last fitting
    Ref<Engine::LayoutRect> layoutRect;   ///< the grid's own, which the cells fill

    BOOST_DESCRIBE_CLASS(AdjustGridLayoutCellSize, (Component), (adjustBothAxis, UpdateCellSize),
                         (), (_gridlayout, maxConstraintCount, layoutRect))
};

}  // namespace Pelkor::Tools::UI
