#pragma once

#include "engine/scene/scene_object.h"
#include "kits/console/view_builder.h"

namespace Kits {

/// The base of a page about one scene object: what it knows of the object's components.
class SceneObjectDetailViewBuilder : public ViewBuilder {
public:
    void SetSceneObject(Engine::SceneObject& object) { _sceneObject = object; }

    std::string Title() const override { return _sceneObject ? _sceneObject->Name() : "Destroyed"; }

protected:
    struct FieldInfo {
        std::string name;
        const Reflection::Type* type;
        std::string valueText;
    };

    struct ClassInfo {
        const Reflection::ClassType* type;
        std::vector<FieldInfo> fields;
    };

    struct ComponentInfo {
        std::string className;
        Ref<Engine::Component> component;
        std::vector<ClassInfo> classes;  ///< its own first
    };

    /// Whether a class is one of those that every component has.
    static bool IsExcludedBaseClass(const Reflection::ClassType& type);

    /// The fields that one class of a component's chain declares itself, as they are now.
    static ClassInfo CollectFields(Engine::Component& component, const Reflection::ClassType& type);

    Ref<Engine::SceneObject> _sceneObject;
    std::vector<ComponentInfo> _components;
    bool _showBaseClasses = true;
};

}  // namespace Kits
