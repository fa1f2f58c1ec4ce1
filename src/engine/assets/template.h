#pragma once

#include "base/reflection/type_name.h"
#include "engine/assets/object_template.h"
#include "engine/scene/instantiate.h"

namespace Engine {

/// A designer-made object to make copies of, known by the component `T` at its root. In data it is
/// the path of a template, or one written in place.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<ObjectTemplate> asset) : _asset(std::move(asset)) {}

    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const Template&) const = default;

    /// Throws when the template is unset, has a mistake in it, or lacks a `T`.
    T& Instantiate(const Placement& placement = {}) const {
        const SceneObject& prototype = Prototype();
        if constexpr (std::same_as<T, SceneObject>) {
            return Engine::Instantiate(prototype, placement);
        } else {
            if (prototype.GetComponent<T>() == nullptr) {
                _asset->Fail("the template lacks a " + Reflection::NameOf(typeid(T)));
            }
            return *Engine::Instantiate(prototype, placement).template GetComponent<T>();
        }
    }

    /// The original, to read designer values from.
    const SceneObject& Prototype() const {
        if (!_asset) {
            throw DeadReferenceError();
        }
        return _asset->Prototype();
    }

private:
    std::shared_ptr<ObjectTemplate> _asset;

    BOOST_DESCRIBE_CLASS(Template, (), (), (), (_asset))
};

}  // namespace Engine
