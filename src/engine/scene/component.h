#pragma once

#include <vector>

#include "base/maths/vectors.h"
#include "base/ref.h"
#include "engine/routines/routine.h"

namespace Engine {

class SceneObject;
class Transform;

/// A behaviour or a look, attached to a scene object that owns it.
///
/// The engine calls the hooks below, which a subclass may override with any access. An exception
/// that leaves one is logged, and the frame goes on.
class Component : public Object {
public:
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;

    /// The owner's place in the world.
    Vec3 Position() const;
    void SetPosition(Vec3 position) const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the scene: between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Runs the routine's first step at once. It stops when the owner is destroyed or deactivated,
    /// but not when the component is merely disabled. On an inactive object it is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, active or not, when all that was loaded or copied with it exists and is wired.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds it enabled; before any update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// While handles to it, and to all that is destroyed with it, still hold.
    virtual void OnDestroy() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    /// Private, because reaching one of these tells the engine to stop calling it.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    SceneObject* _owner = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _isCreated = false;
    bool _isAwake = false;  ///< all that was loaded with it has been told that it was created
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isEnding = false;

    BOOST_DESCRIBE_CLASS(Component, (Object), (SetEnabled), (), (_enabled))
};

/// Destroys the component at the end of the frame.
void Destroy(Component& component);

}  // namespace Engine
