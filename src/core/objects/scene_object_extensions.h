#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace Pelkor::Tools::Extensions {

class SceneObjectExtensions {
    using SceneObject = Engine::SceneObject;

public:
    static bool IsDestroyed(const Ref<SceneObject>& object) { return !object; }

    /// A copy of the list, so that a walk over it may reshape the hierarchy.
    static std::vector<Ref<SceneObject>> GetChildren(const SceneObject& object);

    /// On the object and all below it.
    static void SetLayerToAllChildren(SceneObject& object, Engine::Layer layer);

    /// Does nothing once the object is destroyed.
    static void SetActiveIfNeeded(const Ref<SceneObject>& object, bool active);

    /// False for one that is destroyed, locked against editing, or hidden and not saved.
    static bool IsSceneObject(const Ref<SceneObject>& object);

    static Engine::LayoutRect* GetLayoutRect(const SceneObject& object) {
        return object.GetComponent<Engine::LayoutRect>();
    }

    /// The names from the root down, joined with dots.
    static std::string GetHierarchyName(const SceneObject& object);
    static std::string GetHierarchyName(const Engine::Transform& transform) {
        return GetHierarchyName(transform.Owner());
    }
};

class SceneObjectUtils {
public:
    template <class T>
    static bool HasComponent(const Engine::SceneObject& object) {
        return object.GetComponent<T>() != nullptr;
    }

    template <class T>
    static bool HasComponent(const Engine::Component& component) {
        return HasComponent<T>(component.Owner());
    }
};

}  // namespace Pelkor::Tools::Extensions
