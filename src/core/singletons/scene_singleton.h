#pragma once

#include <mutex>

#include "base/log.h"
#include "base/reflection/type_name.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"

namespace Pelkor::Tools {

/// The base of a component `T` of which there is one: found in the scene or created on first use,
/// kept across scene loads, and never made again once the application is quitting.
template <class T>
class SceneSingleton : public Engine::Component {
public:
    /// Null, with a warning, once the application is quitting.
    static T* Instance() {
        auto& slot = State<Slot>();
        if (slot.isQuitting || Engine::Runtime::Current().IsQuitting()) {
            Log::Warning(
                "The instance of {} was already destroyed on application quit and will "
                "not be created again",
                TypeName());
            return nullptr;
        }
        const std::scoped_lock lock(slot.mutex);
        if (!slot.instance) {
            slot.instance = FindOrCreate();
        }
        return slot.instance.Get();
    }

    static void SetInstance(Ref<T> instance) { State<Slot>().instance = std::move(instance); }

protected:
    /// A subclass that overrides this must call it.
    void OnDestroy() override {
        if (Owner().GetScene() == Engine::Scenes::All().back()) {
            State<Slot>().isQuitting = true;
        }
    }

private:
    struct Slot {
        std::recursive_mutex mutex;
        Ref<T> instance;
        bool isQuitting = false;
    };

    static std::string TypeName() { return Reflection::NameOf(typeid(T)); }

    static T& FindOrCreate() {
        const std::vector<T*> found = Engine::FindComponents<T>();
        if (found.empty()) {
            return Create();
        }
        if (found.size() > 1) {
            Log::Error(
                "There should never be more than one singleton of {}; reopening the scene "
                "might fix it",
                TypeName());
        } else {
            Engine::Scenes::KeepAcrossLoads(found[0]->Owner());
            Log::Info("Using the instance already created: {}", found[0]->Owner().Name());
        }
        return *found[0];
    }

    static T& Create() {
        Engine::SceneObject& object = Engine::SceneObject::Create("~" + TypeName());
        Engine::Scenes::KeepAcrossLoads(object);
        Log::Info(
            "An instance of {} is needed in the scene, so {} was created and kept across "
            "scene loads",
            TypeName(), object.Name());
        return object.AddComponent<T>();
    }

    BOOST_DESCRIBE_CLASS(SceneSingleton, (Engine::Component), (), (), ())
};

}  // namespace Pelkor::Tools
