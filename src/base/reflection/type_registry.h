#pragma once

#include <map>
#include <typeindex>
#include <unordered_map>

#include "base/reflection/type.h"

namespace Reflection {

/// The classes that data may name, in the order in which their modules listed them. Filled while
/// the runtime is made and only read from then on, so any thread may read it.
class TypeRegistry {
public:
    /// Adding a class again does nothing; two classes of one name are refused.
    void Add(const ClassType& type);

    /// By name without namespaces; null when there is none.
    const ClassType* Find(std::string_view name) const;
    const ClassType* Find(const std::type_info& type) const;

    /// The object's own class. Throws when no module registered it.
    const ClassType& ClassOf(const Object& object) const;

    const std::vector<const ClassType*>& All() const { return _classes; }

    /// Every class that is a `base` and can be created.
    std::vector<const ClassType*> CreatableAs(const std::type_info& base) const;

    /// One new object of every class that is a `Base` and can be created.
    template <class Base>
    std::vector<std::unique_ptr<Base>> CreateEach() const {
        std::vector<std::unique_ptr<Base>> objects;
        for (const ClassType* type : CreatableAs(typeid(Base))) {
            objects.emplace_back(static_cast<Base*>(type->create().release()));
        }
        return objects;
    }

private:
    std::vector<const ClassType*> _classes;
    std::map<std::string, const ClassType*, std::less<>> _byName;
    std::unordered_map<std::type_index, const ClassType*> _byId;
};

/// The current runtime's registry.
TypeRegistry& Types();

}  // namespace Reflection
