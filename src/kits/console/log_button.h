#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listeners.h"

namespace Engine {
class Text;
}

namespace Kits {

/// A floating widget that counts the warnings and errors, and opens the log when tapped. It can be
/// dragged out of the way.
class LogButton : public Engine::Component,
                  public Engine::PressListener,
                  public Engine::DragListener {
    void Update() override;
    void OnPointerClick(const Engine::PointerInfo& pointer) override;
    void OnBeginDrag(const Engine::PointerInfo& pointer) override;
    void OnDrag(const Engine::PointerInfo& pointer) override;

    Ref<Engine::Text> _label;

    Vec2 _lastPointer{0};  ///< pixels

    BOOST_DESCRIBE_CLASS(LogButton, (Component), (), (), (_label))
};

}  // namespace Kits
