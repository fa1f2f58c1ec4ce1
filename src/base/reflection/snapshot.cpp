/*
 * Copies a described value out of raw memory into a tree that can be tested and printed later. Of
 * descends through lists and structures until it reaches plain values or handles, and ToString
 * walks the same tree back into text, with one pair of brackets per level.
 */
#include "base/reflection/snapshot.h"

#include <fmt/format.h>

#include "base/reflection/type_name.h"

namespace Reflection {
namespace {

struct Printer {
    std::string operator()(std::monostate /*nothing*/) const { return "null"; }
    std::string operator()(const auto& plain) const { return fmt::to_string(plain); }
    std::string operator()(Color color) const { return color.ToHex(); }

    /// A float that was widened on its way here prints as the float did.
    std::string operator()(double number) const {
        // The float 0.1f widens to 0.10000000149011612; narrowing gives back an equal number, so
        // "0.1" is printed. A double that no float equals keeps its full digits.
        const auto narrow = static_cast<float>(number);
        return narrow == number ? fmt::to_string(narrow) : fmt::to_string(number);
    }

    template <glm::length_t Length>
    std::string operator()(const glm::vec<Length, float>& vector) const {
        return fmt::format("({:g})", fmt::join(std::span(&vector.x, Length), ", "));
    }

    std::string operator()(const Ref<Object>& object) const {
        if (!object) {
            return "null";
        }
        const Object& target = *object.Get();
        return NameOf(typeid(target));
    }
};

}  // namespace

Snapshot Snapshot::Of(const Type& type, void* address) {
    if (const auto* plain = type.As<ValueType>()) {
        return {plain->Get(address)};
    }
    if (const auto* shared = type.As<SharedType>()) {
        // The handle does not keep the asset alive, so the snapshot shows "null" once the asset is
        // gone.
        return {Ref<Object>(shared->Get(address).get())};
    }
    Snapshot whole{.isCompound = true};
    if (const auto* list = type.As<ListType>()) {
        for (std::size_t index = 0; index < list->Count(address); ++index) {
            whole.parts.push_back(Of(list->Element(), list->At(address, index)));
        }
    } else if (const auto* structure = type.As<ClassType>()) {
        for (const Field& field : structure->fields) {
            whole.parts.push_back(Of(field.type(), field.address(address)));
        }
    } else {
        // Maps, optionals and types that cannot be looked into end here and print as "[...]".
        whole.parts.push_back({std::string("...")});
    }
    return whole;
}

bool Snapshot::IsNull() const {
    const auto* object = std::get_if<Ref<Object>>(&value);
    // An empty list is not null, but a handle becomes so when its target is destroyed.
    return !isCompound &&
           (object != nullptr ? !*object : std::holds_alternative<std::monostate>(value));
}

std::string Snapshot::ToString() const {
    if (!isCompound) {
        return std::visit(Printer(), value);
    }
    std::vector<std::string> texts;
    std::ranges::transform(parts, std::back_inserter(texts), &Snapshot::ToString);
    return fmt::format("[{}]", fmt::join(texts, ", "));
}

}  // namespace Reflection
