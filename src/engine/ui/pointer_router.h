#pragma once

#include <optional>
#include <vector>

#include "base/ref.h"
#include "engine/ui/pointer_listeners.h"

namespace Engine {

class SceneObject;

/// Hands presses to the widgets' listeners. The runtime's own is `State<PointerRouter>()`.
class PointerRouter {
public:
    struct Hit {
        SceneObject* object = nullptr;
        bool isInteractable = true;  ///< else it stops the press, and nobody is told
    };

    /// Every widget under a point of the screen that takes the pointer, the topmost first.
    static std::vector<Hit> CastAll(Vec2 pixel);

    /// Pixels that a press must move to become a drag. Until set, it follows the window's size.
    float DragThreshold() const;
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    /// For the frame loop, right after `Pointer::BeginFrame`.
    void Route();

private:
    void Press(const PointerInfo& pointer);
    void Move(const PointerInfo& pointer);
    void Release(const PointerInfo& pointer, SceneObject* target);
    void Hover(SceneObject* target, const PointerInfo& pointer);

    std::optional<float> _dragThreshold;
    bool _isFollowing = false;  ///< the present press began on a widget
    bool _isDragging = false;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    std::vector<Ref<SceneObject>> _hovered;
};

}  // namespace Engine
