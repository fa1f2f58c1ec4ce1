/*
 * Builds and reshapes the tree of objects, in which a parent, or the scene for a root, owns each
 * object through a unique pointer. A move detaches that pointer from its old owner and places it
 * under the new one, after which scene and activity are passed down the hierarchy again. Component
 * hooks are left to the lifecycle, which is called once the tree and its flags are up to date.
 * Prototypes have no scene, so changes to them reach no hook.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/context.h"
#include "base/reflection/type.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    // The wanted one must be among the owners, since the position is used unchecked. It is moved
    // out before the erasure, which would otherwise destroy it.
    const auto position = std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*position);
    owners.erase(position);
    return taken;
}

SceneObject* FindShallowest(SceneObject& top, std::string_view name) {
    for (std::vector<SceneObject*> level{&top}; !level.empty();) {
        SceneObject* match = nullptr;
        // Takes the current level and leaves an empty one to gather the next. A match is returned
        // only after its whole level was searched, so that a second one of equal depth is noticed;
        // a deeper namesake is no conflict.
        for (const SceneObject* parent : std::exchange(level, {})) {
            for (SceneObject& child : parent->Children()) {
                if (child.Name() == name && std::exchange(match, &child) != nullptr) {
                    throw std::invalid_argument(fmt::format(
                        "more than one object below \"{}\" is named \"{}\"", top.Name(), name));
                }
                level.push_back(&child);
            }
        }
        if (match != nullptr) {
            return match;
        }
    }
    return nullptr;
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    _transform = &AddComponent<Transform>();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    // No awakening follows, because the new object has nothing but its transform.
    Scene& scene = parent != nullptr ? *parent->_scene : Scenes::Active();
    return Place(std::make_unique<SceneObject>(std::move(name)), scene, parent);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active && _scene != nullptr) {
        // The flags must be renewed before the refresh. For a prototype just the switch is stored,
        // and it takes effect on being placed.
        InheritFromParent(_scene);
        State<Lifecycle>().Refresh(*this);
    }
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // Without a parent the object becomes a root of its own scene. A prototype as parent gives
    // null here and is refused.
    Scene* scene = parent != nullptr ? parent->_scene : _scene;
    if (scene == nullptr) {
        throw std::logic_error("Only objects in a scene can be given a parent");
    }
    MoveTo(*scene, parent, keep);
}

void SceneObject::MoveToScene(Scene& scene) {
    MoveTo(scene, nullptr, Keep::WorldPlacement);
}

SceneObject* SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    SceneObject* first = FindShallowest(*this, path.substr(0, slash));
    // For "Body/Head" the slash is at 4: "Body" is found first, then "Head" below it. Another
    // "Body" further down is not tried when the first has no "Head".
    return first == nullptr || slash == path.npos ? first : first->Find(path.substr(slash + 1));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    // The owner is set first, as hooks may run before this returns. The reference stays good even
    // if they add more components, since the vector holds pointers.
    component->_owner = this;
    Component& added = *_components.emplace_back(std::move(component));
    if (_scene != nullptr) {
        State<Lifecycle>().Awaken({&added});
    }
    return added;
}

Component& SceneObject::AddComponent(const Reflection::ClassType& type) {
    // The check for a component is what makes the static cast below valid.
    if (type.create == nullptr || !type.Is(typeid(Component))) {
        throw std::invalid_argument(type.Name() + " is no component that can be added");
    }
    return AddComponent(
        std::unique_ptr<Component>(static_cast<Component*>(type.create().release())));
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->_transform->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // The owning list has to be chosen before the parent is cleared. The caller receives the sole
    // ownership, so dropping the result destroys the object.
    auto& siblings = _parent != nullptr ? _parent->_children : _scene->roots;
    _parent = nullptr;
    _transform->MarkMoved();
    return TakeOut(siblings, *this);
}

std::unique_ptr<Component> SceneObject::Detach(const Component& component) {
    if (&component == _transform) {
        throw std::logic_error("an object cannot do without its transform");
    }
    return TakeOut(_components, component);
}

SceneObject& SceneObject::Place(std::unique_ptr<SceneObject> object, Scene& scene,
                                SceneObject* parent) {
    SceneObject& placed = parent != nullptr ? parent->Attach(std::move(object))
                                            : *scene.roots.emplace_back(std::move(object));
    // Comes after the attachment, because activity is worked out from the new parent.
    placed.InheritFromParent(&scene);
    return placed;
}

void SceneObject::MoveTo(Scene& scene, SceneObject* parent, Keep keep) {
    if (_scene == nullptr || _isEnding) {
        throw std::logic_error(fmt::format("\"{}\" is in no scene to be moved from", _name));
    }
    // Walks up from the new parent before anything is changed. With A above B above C, moving A
    // below C meets C, B and then A, and throws.
    for (const SceneObject* above = parent; above != nullptr; above = above->_parent) {
        if (above == this) {
            throw std::logic_error(fmt::format("\"{}\" cannot go below itself", _name));
        }
    }
    // Read while the old parent still counts, since the detachment changes what the world
    // placement is derived from. Scale is not restored.
    const Vec3 position = _transform->Position();
    const Quat rotation = _transform->Rotation();
    const bool wasActive = _isActiveInHierarchy;
    Place(Detach(), scene, parent);
    if (keep == Keep::WorldPlacement) {
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
    }
    if (wasActive != _isActiveInHierarchy) {
        State<Lifecycle>().Refresh(*this);
    }
}

void SceneObject::InheritFromParent(Scene* scene) {
    // Parents come first, so a child reads a flag that is already renewed. Switched-off children
    // are included, as they need the scene too.
    ForEachInHierarchy(Inactive::Include, [&](SceneObject& object) {
        object._scene = scene;
        object._isActiveInHierarchy =
            object._active && (object._parent == nullptr || object._parent->_isActiveInHierarchy);
    });
}

void Destroy(SceneObject& object, float delay) {
    State<Lifecycle>().DestroyLater(object, delay);
}

void DestroyNow(SceneObject& object) {
    State<Lifecycle>().DestroyNow(object);
}

}  // namespace Engine
