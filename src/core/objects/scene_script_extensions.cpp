/*
 * Runs actions later by starting routines on a component; both kinds of wait go through After,
 * which awaits and then calls the action.
 */
#include "core/objects/scene_script_extensions.h"

#include "core/objects/scene_object_extensions.h"

namespace Vantle::Tools::Extensions {
namespace {

// Both parameters are taken by value, so the routine keeps its own copies after the starting call
// has returned. References would dangle.
template <class Wait>
Routine After(Wait wait, SceneScriptExtensions::Action action) {
    co_await wait;
    action();
}

}  // namespace

void SceneScriptExtensions::ExecuteWithDelay(Engine::Component& script, float delay, Action action,
                                             bool usesRealTime) {
    // Zero and negative delays start no routine, so the action has finished when the call returns.
    if (delay <= 0) {
        action();
    } else if (usesRealTime) {
        script.StartRoutine(After(RealSeconds(delay), std::move(action)));
    } else {
        script.StartRoutine(After(Seconds(delay), std::move(action)));
    }
}

void SceneScriptExtensions::Wait(Engine::Component& script, std::function<bool()> condition,
                                 Action action) {
    script.StartRoutine(After(Until(std::move(condition)), std::move(action)));
}

// The object that goes is the one passed in, which need not be the script's owner.
void SceneScriptExtensions::ForceDestroy(const Engine::Component& /*script*/,
                                         Engine::SceneObject& object) {
    Engine::Destroy(object);
}

Engine::LayoutRect* SceneScriptExtensions::GetLayoutRect(const Engine::Component& script) {
    return Pelkor::Tools::Extensions::SceneObjectExtensions::GetLayoutRect(script.Owner());
}

}  // namespace Vantle::Tools::Extensions
