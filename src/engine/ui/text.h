#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text/lettering.h"
#include "engine/ui/widget.h"

namespace Engine {

/// Shows `text` in its rectangle, crisp at any scale. In a rectangle of no size it neither wraps
/// nor shrinks, and is aligned about that point.
class Text : public Component, public Widget, public Lettering {
public:
    /// As it shows now.
    const TextLayout& Layout() const;

    void Paint(DrawList& list, const WidgetFrame& frame) const override;

    bool wrap = false;
    bool shrinkToFit = true;

    BOOST_DESCRIBE_CLASS(Text, (Component, Lettering), (wrap, shrinkToFit), (), ())
};

}  // namespace Engine
