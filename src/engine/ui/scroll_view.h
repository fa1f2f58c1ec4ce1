#pragma once

#include "engine/ui/clipper.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_listeners.h"

namespace Engine {

/// A window on a child that can be dragged, by the offset of the child's transform. Let go, the
/// content coasts, and springs back until it leaves no gap; so a page as large as the view that
/// becomes the content slides into place.
class ScrollView : public Clipper, public DragListener {
public:
    Ref<LayoutRect> content;  ///< may be swapped at any time
    bool horizontal = true;
    bool vertical = true;
    float springTime = 0.09F;  ///< real seconds, roughly, to come back
    float give = 0.7F;         ///< the part of a drag that the content follows beyond its ends

private:
    void OnDisable() override { _grip.reset(); }
    void LateUpdate() override;
    void OnBeginDrag(const PointerInfo& pointer) override;
    void OnDrag(const PointerInfo& pointer) override;
    void OnEndDrag(const PointerInfo& /*pointer*/) override { _grip.reset(); }

    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    /// The nearest offset to the given one at which the content leaves no gap.
    Vec2 RestNear(Vec2 offset) const;

    std::optional<Vec2> _grip;  ///< the content's offset when the drag began
    Vec2 _velocity{0};          ///< units a real second

    BOOST_DESCRIBE_CLASS(ScrollView, (Clipper), (content, horizontal, vertical, springTime, give),
                         (), ())
};

}  // namespace Engine
