#pragma once

#include <list>

#include "engine/scene/component.h"

namespace Engine {

class DrawQueue;

/// A component that shows something in the world while it is enabled.
class Drawable : public Component {
public:
    /// The enabled ones, in the order in which they were enabled.
    static const std::list<Drawable*>& All();

    /// Adds what can be seen of it. Drawing changes nothing in the scene.
    virtual void Draw(DrawQueue& queue) const = 0;

    int order = 0;              ///< of two transparent things, the higher is drawn over the lower
    bool aboveWidgets = false;  ///< drawn after the interface, as confetti is

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::list<Drawable*>::iterator _place;

    BOOST_DESCRIBE_CLASS(Drawable, (Component), (order, aboveWidgets), (), ())
};

}  // namespace Engine
