/*
 * Turns a component's fields into text for a page, one class of its inheritance chain at a time,
 * and recognises the base classes `Component` and `Object`.
 */
#include "kits/console/scene_object_detail_view_builder.h"

#include "base/reflection/snapshot.h"
#include "base/reflection/type_registry.h"

namespace Kits {

using namespace Reflection;

bool SceneObjectDetailViewBuilder::IsExcludedBaseClass(const ClassType& type) {
    return type.Id() == typeid(Engine::Component) || type.Id() == typeid(Object);
}

auto SceneObjectDetailViewBuilder::CollectFields(Engine::Component& component,
                                                 const ClassType& type) -> ClassInfo {
    ClassInfo info{&type};
    for (const Field& declared : type.fields) {
        // Only the entry of the component's own class takes the component's address.
        const Field* field = Types().ClassOf(component).FindField(declared.name);
        // An inherited field is left to the class that declares it, so it is not listed twice. A
        // name that the component's own class does not know is skipped.
        if (!declared.isInherited && field != nullptr) {
            const auto value = Snapshot::Of(field->type(), field->address(InstanceOf(component)));
            info.fields.push_back({std::string(field->name), &field->type(), value.ToString()});
        }
    }
    return info;
}

}  // namespace Kits
