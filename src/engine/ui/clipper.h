#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"

namespace Engine {

/// Hides, from the eye and the pointer, what its descendants have outside its upright bounds.
class Clipper : public Component, public Widget {
public:
    void Adjust(WidgetFrame& frame) const override;

    BOOST_DESCRIBE_CLASS(Clipper, (Component), (), (), ())
};

}  // namespace Engine
