#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace Reflection {
class ClassType;
}

namespace Engine {

struct Scene;

/// Whether a search looks below objects that are switched off.
enum class Inactive { Skip, Include };

/// How tools treat an object; it works as any other whatever they are.
enum class HideFlags : std::uint8_t {
    None = 0,
    HideInHierarchy = 1,
    NotEditable = 8,
    HideAndDontSave = 61
};

/// What stays the same when an object changes parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named node of a scene, which owns its components and its children.
///
/// An object outside any scene is a prototype: it is never active, and its components get no calls.
class SceneObject final : public Object {
    static constexpr auto kFollow = [](const auto& owned) -> auto& { return *owned; };

public:
    /// A prototype. For an object in the scene use `Create`.
    explicit SceneObject(std::string name);

    /// A new empty object below a parent, or at the root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    HideFlags GetHideFlags() const { return _hideFlags; }
    void SetHideFlags(HideFlags flags) { _hideFlags = flags; }
    bool IsHidden() const {
        return (static_cast<int>(_hideFlags) & static_cast<int>(HideFlags::HideInHierarchy)) != 0;
    }

    /// Its own switch. It is active in the scene only while all its ancestors' are on as well.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    /// Whether it, or an ancestor, is to be destroyed at the end of this frame.
    bool IsDoomed() const { return _isDoomed || (_parent != nullptr && _parent->IsDoomed()); }

    /// Null for a prototype.
    Scene* GetScene() const { return _scene; }
    SceneObject* Parent() const { return _parent; }
    SceneObject& Root() { return _parent != nullptr ? _parent->Root() : *this; }

    /// A live view of `SceneObject&`: nothing may join or leave while it is walked.
    auto Children() const { return _children | std::views::transform(kFollow); }

    /// Makes it the last child of another object, or a root of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    /// Makes it a root of a scene.
    void MoveToScene(Scene& scene);

    /// Follows a path of names such as "Body/Head". Each name stands for the shallowest descendant
    /// that bears it. Null when there is none; throws when two are equally shallow.
    SceneObject* Find(std::string_view path);

    Transform& GetTransform() const { return *_transform; }

    /// A live view of `Component&`, the transform first.
    auto Components() const { return _components | std::views::transform(kFollow); }

    /// In a scene, the component is told at once that it was created and enabled.
    Component& AddComponent(std::unique_ptr<Component> component);
    /// Throws for a class that is no component or cannot be created.
    Component& AddComponent(const Reflection::ClassType& type);

    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        return static_cast<T&>(
            AddComponent(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (Component& component : Components()) {
            if (T* found = dynamic_cast<T*>(&component)) {
                return found;
            }
        }
        return nullptr;
    }

    /// On this object, else on its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own != nullptr || _parent == nullptr ? own : _parent->GetComponentInParent<T>();
    }

    /// On this object and its descendants, parents before their children.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        ForEachInHierarchy(inactive, [&](const SceneObject& object) { object.Collect(found); });
        return found;
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) {
        const std::vector<T*> found = GetComponentsInChildren<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    /// Appends this object's own components that are a `T`.
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (Component& component : Components()) {
            if (T* match = dynamic_cast<T*>(&component)) {
                found.push_back(match);
            }
        }
    }

    /// Visits this object and its descendants, parents first. The visit must not reshape them.
    template <class Visit>
    void ForEachInHierarchy(Inactive inactive, const Visit& visit) {
        visit(*this);
        for (SceneObject& child : Children()) {
            if (child._active || inactive == Inactive::Include) {
                child.ForEachInHierarchy(inactive, visit);
            }
        }
    }

    /// For those who assemble hierarchies: takes a prototype as its last child, or takes a child
    /// or a component out of a prototype. No component is told.
    SceneObject& Attach(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    std::unique_ptr<Component> Detach(const Component& component);

    /// For the same: puts a prototype into a scene, below a parent there or as a root. No
    /// component is told until `Lifecycle::Awaken`.
    static SceneObject& Place(std::unique_ptr<SceneObject> object, Scene& scene,
                              SceneObject* parent);

private:
    friend class Lifecycle;

    void MoveTo(Scene& scene, SceneObject* parent, Keep keep);
    void InheritFromParent(Scene* scene);

    std::string _name;
    std::string _tag;
    Layer _layer = Layer::Default;
    bool _active = true;
    bool _isActiveInHierarchy = false;
    HideFlags _hideFlags = HideFlags::None;
    bool _isDoomed = false;
    bool _isEnding = false;

    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;

    BOOST_DESCRIBE_CLASS(SceneObject, (Object), (SetActive), (), ())
};

/// Destroys the object, with its components and descendants, at the end of the frame, or at the end
/// of the first frame after a delay in game seconds.
void Destroy(SceneObject& object, float delay = 0);

/// Destroys it before returning. Its memory lasts to the end of the frame, so its own components
/// may call this.
void DestroyNow(SceneObject& object);

}  // namespace Engine
