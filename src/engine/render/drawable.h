#pragma once

#include "engine/scene/component.h"

namespace Engine {

class DrawQueue;

/// A component that shows something in the world while it is enabled.
class Drawable : public Component {
public:
    /// Adds what can be seen of it. Drawing changes nothing in the scene.
    virtual void Draw(DrawQueue& queue) const = 0;

    int order = 0;              ///< of two transparent things, the higher is drawn over the lower
    bool aboveWidgets = false;  ///< drawn after the interface, as confetti is

protected:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Drawable, (Component), (order, aboveWidgets), (), ())
};

}  // namespace Engine
