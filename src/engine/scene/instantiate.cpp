/*
 * Copies a scene object in two passes: first the whole hierarchy with its component fields, noting
 * which copy stands for which original, then the references in those fields, which are redirected
 * through that table. The result is placed in a scene, renamed and moved, and only then are its
 * components awakened.
 */
#include "engine/scene/instantiate.h"

#include <unordered_map>

#include "base/context.h"
#include "base/reflection/type_registry.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

class Copier {
public:
    std::unique_ptr<SceneObject> Copy(const SceneObject& original) {
        std::unique_ptr<SceneObject> copy = CopyHierarchy(original);
        // If A refers to its child B, the copy of A gets the copy of B. A target outside the
        // hierarchy is not in the table and is returned unchanged.
        const Reflection::Remapper remap = [&](Object* target) {
            const auto counterpart = _counterparts.find(target);
            return counterpart == _counterparts.end() ? target : counterpart->second;
        };
        // Waits until the whole hierarchy exists, since a field may refer to an object copied
        // later than its own component.
        for (const auto& [component, type] : _copiedComponents) {
            type->Remap(Reflection::InstanceOf(*component), remap);
            component->OnFieldsChanged();
        }
        return copy;
    }

private:
    std::unique_ptr<SceneObject> CopyHierarchy(const SceneObject& original) {
        auto copy = std::make_unique<SceneObject>(original.Name());
        _counterparts.emplace(&original, copy.get());
        copy->SetTag(original.Tag());
        copy->SetLayer(original.GetLayer());
        copy->SetHideFlags(original.GetHideFlags());
        copy->SetActive(original.IsActive());
        for (Component& component : original.Components()) {
            CopyComponent(component, *copy);
        }
        for (const SceneObject& child : original.Children()) {
            copy->Attach(CopyHierarchy(child));
        }
        return copy;
    }

    void CopyComponent(Component& original, SceneObject& owner) {
        const Reflection::ClassType& type = _types.ClassOf(original);
        // The new object already has a transform, which is filled in rather than added a second
        // time.
        Component& copy =
            &original == &original.GetTransform() ? owner.GetTransform() : owner.AddComponent(type);
        void* from = Reflection::InstanceOf(original);
        void* to = Reflection::InstanceOf(copy);
        // References assigned here still point at the original's parts, until Copy remaps them.
        for (const Reflection::Field& field : type.fields) {
            field.type().Assign(field.address(from), field.address(to));
        }
        _counterparts.emplace(&original, &copy);
        _copiedComponents.emplace_back(&copy, &type);
    }

    const Reflection::TypeRegistry& _types = Reflection::Types();
    std::unordered_map<const Object*, Object*> _counterparts;
    std::vector<std::pair<Component*, const Reflection::ClassType*>> _copiedComponents;
};

}  // namespace

SceneObject& Instantiate(const SceneObject& original, const Placement& placement) {
    // A parent decides the scene, and must itself be in one.
    Scene& scene = placement.parent != nullptr ? *placement.parent->GetScene() : Scenes::Active();
    // The copy is complete before it is attached, so placing it beneath its own original does not
    // make it copy itself.
    SceneObject& copy = SceneObject::Place(Copier().Copy(original), scene, placement.parent);
    copy.SetName(original.Name() + "(Clone)");
    // Set after placing, since the local position that gives this world position depends on the
    // parent.
    if (placement.position) {
        copy.GetTransform().SetPosition(*placement.position);
    }
    if (placement.rotation) {
        copy.GetTransform().SetRotation(*placement.rotation);
    }
    State<Lifecycle>().Awaken(copy);
    return copy;
}

}  // namespace Engine
