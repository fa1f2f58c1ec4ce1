#include "base/reflection/type_registry.h"

#include <algorithm>

#include "base/context.h"
#include "base/reflection/type_name.h"

namespace Reflection {

void TypeRegistry::Add(const ClassType& type) {
    if (!_byId.emplace(type.Id(), &type).second) {
        return;
    }
    if (!_byName.emplace(type.Name(), &type).second) {
        throw std::logic_error("Two registered classes are named " + type.Name());
    }
    _classes.push_back(&type);
}

const ClassType* TypeRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const ClassType* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = _byId.find(type);
    return found == _byId.end() ? nullptr : found->second;
}

const ClassType& TypeRegistry::ClassOf(const Object& object) const {
    const ClassType* type = Find(typeid(object));
    if (type == nullptr) {
        throw std::logic_error("No module registers " + FullNameOf(typeid(object)));
    }
    return *type;
}

std::vector<const ClassType*> TypeRegistry::CreatableAs(const std::type_info& base) const {
    std::vector<const ClassType*> found;
    std::ranges::copy_if(_classes, std::back_inserter(found), [&](const ClassType* type) {
        return type->create != nullptr && type->Is(base);
    });
    return found;
}

TypeRegistry& Types() {
    return State<TypeRegistry>();
}

}  // namespace Reflection
