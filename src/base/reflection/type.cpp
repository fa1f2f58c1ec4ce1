/*
 * Answers questions about a described class by searching the lists of bases, fields and methods
 * that its description was filled with. Lookups return pointers into those lists, so the lists
 * must not change afterwards.
 */
#include "base/reflection/type.h"

#include <algorithm>

#include "base/reflection/type_name.h"
#include "base/text/strings.h"

namespace Reflection {

std::string Type::Name() const {
    return NameOf(Id());
}

std::string Type::FullName() const {
    return FullNameOf(Id());
}

const Field* ClassType::FindField(std::string_view name) const {
    // The exact pass runs over all fields first, so a loosely matching field earlier in the list
    // cannot win over an exact one.
    auto found = std::ranges::find(fields, name, &Field::name);
    if (found == fields.end()) {
        found = std::ranges::find_if(
            fields, [&](const Field& field) { return Strings::AreSpelledAlike(field.name, name); });
    }
    return found == fields.end() ? nullptr : &*found;
}

// Overloads with equally many parameters are not told apart: the first one listed is taken.
const Method* ClassType::FindMethod(std::string_view name, std::size_t parameterCount) const {
    const auto found = std::ranges::find_if(methods, [&](const Method& method) {
        return method.name == name && method.parameters.size() == parameterCount;
    });
    return found == methods.end() ? nullptr : &*found;
}

bool ClassType::Is(const std::type_info& type) const {
    return Id() == type ||
           std::ranges::any_of(bases, [&](const ClassType* base) { return base->Is(type); });
}

std::vector<const ClassType*> ClassType::Chain() const {
    std::vector<const ClassType*> chain{this};
    for (const ClassType* base : bases) {
        std::ranges::copy(base->Chain(), std::back_inserter(chain));
    }
    return chain;
}

void ClassType::Remap(void* value, const Remapper& remap) const {
    // The fields already include inherited ones; visiting the bases too would remap those twice.
    for (const Field& field : fields) {
        field.type().Remap(field.address(value), remap);
    }
}

}  // namespace Reflection
