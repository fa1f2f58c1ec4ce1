/*
 * Decides when component hooks run, from flags kept on the component and its owner. Awaken creates
 * and then enables; Refresh compares the wanted state with _isRunning and calls OnEnable or
 * OnDisable on a change; Enrol queues a component for Start first and puts it on the update
 * rosters afterwards. Destruction asked for through DestroyLater is carried out in RunDestruction,
 * and what is destroyed is kept in _destroyed until that ends. Hooks run guarded, so one failure
 * does not stop the rest.
 */
#include "engine/scene/lifecycle.h"

#include "base/log.h"
#include "base/reflection/type_name.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"

namespace Engine {
namespace {

template <class Call>
void TellActiveComponents(Call call) {
    for (Component* component : FindComponents<Component>()) {
        // An earlier call may have destroyed a component that is still on this list.
        if (component->IsAlive()) {
            CallGuarded(*component, [&] { call(*component); });
        }
    }
}

}  // namespace

// Leaves out each object's first component. The result is a separate list, so hooks may add or
// remove components while it is walked.
std::vector<Component*> Lifecycle::BehavioursOf(SceneObject& hierarchy) {
    std::vector<Component*> components;
    hierarchy.ForEachInHierarchy(Inactive::Include, [&](const SceneObject& object) {
        for (Component& component : object.Components() | std::views::drop(1)) {
            components.push_back(&component);
        }
    });
    return components;
}

// Three passes, so that a new group has all its OnCreate calls before its first OnEnable: until
// _isAwake is set, a SetEnabled made in OnCreate cannot set a component running. One that is
// already created is not told again.
void Lifecycle::Awaken(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (!component->_isEnding && !std::exchange(component->_isCreated, true)) {
            CallGuarded(*component, [&] { component->OnCreate(); });
        }
    }
    for (Component* component : components) {
        component->_isAwake = true;
    }
    for (Component* component : components) {
        Refresh(*component);
    }
}

void Lifecycle::Awaken(SceneObject& hierarchy) {
    Awaken(BehavioursOf(hierarchy));
}

void Lifecycle::Refresh(Component& component) {
    const bool isActive = !component._isEnding && component.Owner().IsActiveInHierarchy();
    if (!isActive) {
        component.StopAllRoutines();
    }
    const bool shouldRun = isActive && component._isAwake && component._enabled;
    // The flag changes before the hook is called, so a Refresh that the hook causes compares with
    // the new state.
    if (std::exchange(component._isRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        Enrol(component);
        CallGuarded(component, [&] { component.OnEnable(); });
    } else {
        for (Roster<Component>& roster : _rosters) {
            roster.Remove(component);
        }
        CallGuarded(component, [&] { component.OnDisable(); });
    }
}

void Lifecycle::Refresh(SceneObject& hierarchy) {
    for (Component* component : BehavioursOf(hierarchy)) {
        Refresh(*component);
    }
}

void Lifecycle::DestroyLater(SceneObject& object, float delay) {
    // The delay is in game time: asked at 10 with a delay of 2, it falls due at 12. Without a
    // delay, a second request is dropped.
    if (delay > 0) {
        _delayed.emplace(Time::Now() + delay, object);
    } else if (!std::exchange(object._isDoomed, true)) {
        _doomed.emplace_back(object);
    }
}

void Lifecycle::DestroyLater(Component& component) {
    _doomed.emplace_back(component);
}

void Lifecycle::DestroyNow(SceneObject& object) {
    // Covers an object that is in no scene, and one whose own OnDestroy leads back here.
    if (object._scene == nullptr || object._isEnding) {
        return;
    }
    object._isDoomed = true;
    object.ForEachInHierarchy(Inactive::Include, [](SceneObject& each) { each._isEnding = true; });
    // Again and again, in case a last call adds to the hierarchy.
    for (auto left = BehavioursOf(object); !left.empty();) {
        End(left);
        left = BehavioursOf(object);
        std::erase_if(left, [](const Component* component) { return component->_isEnding; });
    }
    // Handles expire only after the last hook, for the whole hierarchy, first components included.
    object.ForEachInHierarchy(Inactive::Include, [](SceneObject& each) {
        for (Component& component : each.Components()) {
            component.Expire();
        }
        each._isActiveInHierarchy = false;
        each.Expire();
    });
    // Kept rather than freed, since callers up the stack may still be using the object.
    _destroyed.push_back(object.Detach());
    object.ForEachInHierarchy(Inactive::Include, [](SceneObject& each) { each._scene = nullptr; });
}

void Lifecycle::RunStarts() {
    // A Start may enable further components; they land in the emptied list and are started in this
    // same call.
    while (!_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            // A component enabled, disabled and enabled again before its Start is listed twice;
            // the second entry finds _hasStarted set and is skipped.
            if (component && component->_isRunning &&
                !std::exchange(component->_hasStarted, true)) {
                // With _hasStarted set, this now adds to the rosters. It comes before Start, so a
                // Start that disables the component takes it off them again.
                Enrol(*component);
                CallGuarded(*component, [&] { component->Start(); });
            }
        }
    }
}

void Lifecycle::RunDestruction() {
    while (!_delayed.empty() && _delayed.begin()->first <= Time::Now()) {
        _doomed.emplace_back(_delayed.extract(_delayed.begin()).mapped());
    }
    // Repeats until nothing is left, since an OnDestroy may doom more objects.
    while (!_doomed.empty()) {
        for (const Ref<Object>& doomed : std::exchange(_doomed, {})) {
            if (const auto object = doomed.As<SceneObject>()) {
                DestroyNow(*object);
            } else if (const auto component = doomed.As<Component>()) {
                Log::Guarded([&] { DestroyNow(*component); });
            }
        }
    }
    _destroyed.clear();
}

void Lifecycle::ReportFocus(bool hasFocus) {
    TellActiveComponents([&](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Lifecycle::ReportQuit() {
    TellActiveComponents([](Component& component) { component.OnQuit(); });
}

void Lifecycle::Run(Phase phase, void (Component::*hook)()) {
    RosterOf(phase).ForEach(
        [&](Component& component) { CallGuarded(component, [&] { (component.*hook)(); }); });
}

void Lifecycle::Enrol(Component& component) {
    if (!component._hasStarted) {
        _unstarted.emplace_back(component);
        return;
    }
    for (Roster<Component>& roster : _rosters) {
        roster.Add(component);
    }
}

// The components are all disabled before the first OnDestroy, and one that never had OnCreate gets
// no OnDestroy. _isEnding is set before Refresh, which then treats the component as inactive and
// stops its routines.
void Lifecycle::End(const std::vector<Component*>& components) {
    std::vector<Component*> ending;
    for (Component* component : components) {
        if (!std::exchange(component->_isEnding, true)) {
            ending.push_back(component);
            Refresh(*component);
        }
    }
    for (Component* component : ending) {
        if (component->_isCreated) {
            CallGuarded(*component, [&] { component->OnDestroy(); });
        }
    }
}

void Lifecycle::DestroyNow(Component& component) {
    // _destroyed takes ownership, so the component outlives its last hooks.
    _destroyed.push_back(component.Owner().Detach(component));
    End({&component});
    component.Expire();
}

// Belongs in a catch block, as it reads the exception being handled. The typeid of the reference
// gives the subclass, not Component.
void LogFailureOf(const Component& component) {
    Log::Exception("{} on \"{}\": {}", Reflection::NameOf(typeid(component)),
                   component.Owner().Name(), Log::MessageOf(std::current_exception()));
}

}  // namespace Engine
