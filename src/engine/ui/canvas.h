#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/widget.h"

namespace Engine {

/// The root of a tree of widgets. It covers the screen, measured in reference units: at least 540
/// by 960, and more in one direction when the window has another shape. A canvas inside another
/// keeps its place in the layout, and only takes its own turn in the order.
class Canvas : public Component {
public:
    using Visit = std::function<void(SceneObject& object, const WidgetFrame& frame)>;

    /// Adds every visible widget to the list.
    static void PaintAll(DrawList& list);

    /// Visits the active objects of all canvases back to front, without entering hidden groups.
    /// The visit must not reshape them.
    static void ForEachVisible(const Visit& visit);

    /// The frame of any object, shown or not. One outside all canvases is laid out on the screen.
    static WidgetFrame FrameOf(const SceneObject& object);

    int sortOrder = 0;  ///< the higher is drawn later and gets the pointer first

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Canvas, (Component), (sortOrder), (), ())
};

}  // namespace Engine
