/*
 * Carries out a component's requests through its owner and through the shared Lifecycle and
 * RoutineScheduler. The component itself holds the flags and routine handles that these read and
 * change.
 */
#include "engine/scene/component.h"

#include "base/context.h"
#include "base/log.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

Vec3 Component::Position() const {
    return GetTransform().WorldMatrix()[3];
}

void Component::SetPosition(Vec3 position) const {
    const SceneObject* parent = _owner->Parent();
    // A root has no parent space, so its local position is its world position.
    GetTransform().SetLocalPosition(parent != nullptr ? parent->GetTransform().ToLocal(position)
                                                      : position);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    State<Lifecycle>().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A component that is being destroyed gets an empty handle without an error.
    if (_isEnding) {
        return {};
    }
    if (!_owner->IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on \"{}\", which is inactive", _owner->Name());
        return {};
    }
    return State<RoutineScheduler>().Start(std::move(routine), _routines);
}

void Component::StopAllRoutines() {
    // The list is emptied first, since destroying a routine's frame runs the destructors of its
    // locals, which may come back to this component.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
}

void Component::FixedUpdate() {
    // Reached when the class has no override of its own, as a started component is enrolled for
    // all phases at first.
    State<Lifecycle>().Excuse(*this, Lifecycle::Phase::FixedUpdate);
}

void Component::Update() {
    State<Lifecycle>().Excuse(*this, Lifecycle::Phase::Update);
}

void Component::LateUpdate() {
    State<Lifecycle>().Excuse(*this, Lifecycle::Phase::LateUpdate);
}

void Destroy(Component& component) {
    State<Lifecycle>().DestroyLater(component);
}

}  // namespace Engine
