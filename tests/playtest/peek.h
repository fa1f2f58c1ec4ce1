#pragma once

#include "base/reflection/type_registry.h"

namespace Playtest {

/// A designer's field on a component, which a practised player knows by feel and a picture tool
/// may rearrange.
template <class T>
T& FieldOf(Object& object, std::string_view name) {
    const Reflection::Field* field = Reflection::Types().ClassOf(object).FindField(name);
    if (field == nullptr || field->type().Id() != typeid(T)) {
        throw std::logic_error("No such field: " + std::string(name));
    }
    return *static_cast<T*>(field->address(Reflection::InstanceOf(object)));
}

template <class T>
T Peek(Object& object, std::string_view name) {
    return FieldOf<T>(object, name);
}

}  // namespace Playtest
