/*
 * Offers small queries and changes on scene objects and their hierarchy.
 */
#include "core/objects/scene_object_extensions.h"

namespace Pelkor::Tools::Extensions {

using namespace Engine;

std::vector<Ref<SceneObject>> SceneObjectExtensions::GetChildren(const SceneObject& object) {
    const auto children = object.Children();
    return {children.begin(), children.end()};
}

void SceneObjectExtensions::SetLayerToAllChildren(SceneObject& object, Layer layer) {
    // Inactive objects are included, so one that is switched on later already has the layer.
    object.ForEachInHierarchy(Inactive::Include, [&](SceneObject& each) { each.SetLayer(layer); });
}

void SceneObjectExtensions::SetActiveIfNeeded(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

bool SceneObjectExtensions::IsSceneObject(const Ref<SceneObject>& object) {
    // The handle is tested first, as the flags of a destroyed object cannot be read.
    return object && object->GetHideFlags() != HideFlags::NotEditable &&
           object->GetHideFlags() != HideFlags::HideAndDontSave;
}

// Climbs to the root by recursion and adds names on the way back: C under B under A gives "A.B.C".
std::string SceneObjectExtensions::GetHierarchyName(const SceneObject& object) {
    return object.Parent() != nullptr ? GetHierarchyName(*object.Parent()) + '.' + object.Name()
                                      : object.Name();
}

}  // namespace Pelkor::Tools::Extensions
