#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Calls the hooks of components in their proper order, and carries out destruction.
class Lifecycle {
public:
    enum class Phase { FixedUpdate, Update, LateUpdate };

    /// A hierarchy's components without the transforms, which have no use for any hook.
    static std::vector<Component*> BehavioursOf(SceneObject& hierarchy);

    /// Tells all the components that they were created, and only then enables any.
    void Awaken(const std::vector<Component*>& components);
    void Awaken(SceneObject& hierarchy);

    /// Enables or disables components as their switches now ask.
    void Refresh(Component& component);
    void Refresh(SceneObject& hierarchy);

    /// Stops calling a component in a phase that it has no use for.
    void Excuse(Component& component, Phase phase) { RosterOf(phase).Remove(component); }

    void DestroyLater(SceneObject& object, float delay);
    void DestroyLater(Component& component);
    void DestroyNow(SceneObject& object);

    void RunStarts();
    void RunFixedUpdates() { Run(Phase::FixedUpdate, &Component::FixedUpdate); }
    void RunUpdates() { Run(Phase::Update, &Component::Update); }
    void RunLateUpdates() { Run(Phase::LateUpdate, &Component::LateUpdate); }
    void RunDestruction();

    /// Both reach every component of an active object, enabled or not.
    void ReportFocus(bool hasFocus);
    void ReportQuit();

private:
    Roster<Component>& RosterOf(Phase phase) {
        return _rosters.at(static_cast<std::size_t>(phase));
    }
    void Run(Phase phase, void (Component::*hook)());
    void Enrol(Component& component);
    void End(const std::vector<Component*>& components);
    void DestroyNow(Component& component);

    std::array<Roster<Component>, 3> _rosters;
    std::vector<Ref<Component>> _unstarted;
    std::multimap<double, Ref<SceneObject>> _delayed;  ///< by the game time at which each is due
    std::vector<Ref<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _destroyed;  ///< freed once no call can be inside them
};

/// Logs the exception being handled as a failure of the component.
void LogFailureOf(const Component& component);

/// Calls into a component; an exception is logged with the component's name and goes no further.
template <class Call>
void CallGuarded(const Component& component, Call call) {
    try {
        call();
    } catch (...) {
        LogFailureOf(component);
    }
}

}  // namespace Engine
