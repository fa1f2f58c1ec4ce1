#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Engine {
class LayoutRect;
}

namespace Vantle::Tools::Extensions {

/// The waits run on the component, so they end unheard when its object is destroyed or deactivated.
class SceneScriptExtensions {
public:
    using Action = std::function<void()>;

    static bool IsDestroyed(const Ref<Engine::Component>& script) { return !script; }

    /// Without a delay the action runs inside the call.
    static void ExecuteWithDelay(Engine::Component& script, float delay, Action action,
                                 bool usesRealTime = false);

    /// Runs the action as soon as the condition holds, which may be inside the call.
    static void Wait(Engine::Component& script, std::function<bool()> condition, Action action);

    static void ForceDestroy(const Engine::Component& script, Engine::SceneObject& object);
    static Engine::LayoutRect* GetLayoutRect(const Engine::Component& script);
};

}  // namespace Vantle::Tools::Extensions
