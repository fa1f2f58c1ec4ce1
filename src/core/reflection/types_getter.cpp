/*
 * Selects registered classes by filtering the type registry, and turns full type names into short
 * ones. The filters take the first entry of a class's bases as its base type and the rest of its
 * chain as interfaces. Templates are matched by text, on the name before its first bracket, so the
 * results depend on how `FullNameOf` spells a type. Shortening a container or handle recurses into
 * its first argument.
 */
#include "core/reflection/types_getter.h"

#include "base/reflection/type_name.h"

namespace Pelkor::Tools::Runtime::PostProcess {
namespace {

using namespace Reflection;
using Classes = TypesGetter::Classes;

constexpr std::pair<std::string_view, std::string_view> kPlainNames[] = {
    {"void", "Void"},           {"bool", "Boolean"},       {"int", "Int32"},
    {"unsigned int", "UInt32"}, {"long", "Int64"},         {"float", "Single"},
    {"double", "Double"},       {"std::string", "String"}, {"glm::vec<2", "Vector2"},
    {"glm::vec<3", "Vector3"},  {"glm::vec<4", "Vector4"}, {"glm::qua<float", "Quaternion"}};

/// The text up to the first comma or closing bracket that no template's brackets enclose.
std::string_view FirstOf(std::string_view arguments) {
    // For `glm::vec<3, float>>` the depth is 1 at the comma, 0 at the first closing bracket and -1
    // at the second, which leaves `glm::vec<3, float>`.
    int depth = 0;
    const auto end = std::ranges::find_if(arguments, [&](char letter) {
        depth += letter == '<' ? 1 : (letter == '>' ? -1 : 0);
        return depth < 0 || (depth == 0 && letter == ',');
    });
    const std::string_view first(arguments.begin(), end);
    return first.substr(0, first.find_last_not_of(' ') + 1);
}

std::string DefinitionOf(const std::type_info& type) {
    const std::string name = FullNameOf(type);
    return name.substr(0, name.find('<'));
}

// `Singleton<Shop>` and `Singleton<Bank>` both cut to `Singleton` and match. The test for a
// closing bracket keeps out a class nested in a template, such as `Outer<int>::Inner`, which would
// cut to `Outer`.
bool IsInstanceOf(const ClassType* type, const std::type_info& generic) {
    return type != nullptr && type->FullName().ends_with('>') &&
           DefinitionOf(type->Id()) == DefinitionOf(generic);
}

const ClassType* BaseOf(const ClassType& type) {
    return type.bases.empty() ? nullptr : type.bases.front();
}

Classes InterfacesOf(const ClassType& type) {
    Classes interfaces = type.Chain();
    // Removes the class and each base type up the line of first bases; whatever else the chain
    // holds counts as an interface.
    for (const ClassType* level = &type; level != nullptr; level = BaseOf(*level)) {
        std::erase(interfaces, level);
    }
    return interfaces;
}

Classes TypesWhere(const std::function<bool(const ClassType*)>& test) {
    Classes found;
    std::ranges::copy_if(Types().All(), std::back_inserter(found), test);
    return found;
}

}  // namespace

Classes TypesGetter::GetTypesThatImplementsInterface(const std::type_info& type) {
    return TypesWhere([&](const ClassType* each) { return !each->isAbstract && each->Is(type); });
}

Classes TypesGetter::GetTypesThatImplementsGenericClass(const std::type_info& type) {
    return TypesWhere([&](const ClassType* each) { return IsInstanceOf(BaseOf(*each), type); });
}

Classes TypesGetter::GetAllTypesImplementingOpenGenericInterface(
    const std::type_info& openGenericType) {
    Classes found;
    for (const ClassType* type : GetAllTypes()) {
        for (const ClassType* interface : InterfacesOf(*type)) {
            // The base test doesn't depend on the interface, so a class with two interfaces and a
            // matching base is added twice.
            if (IsInstanceOf(BaseOf(*type), openGenericType) ||
                IsInstanceOf(interface, openGenericType)) {
                found.push_back(type);
            }
        }
    }
    return found;
}

bool TypesGetter::IsSubclassOfRawGeneric(const ClassType& toCheck, const std::type_info& generic) {
    const ClassType* base = BaseOf(toCheck);
    return IsInstanceOf(&toCheck, generic) ||
           (base != nullptr && IsSubclassOfRawGeneric(*base, generic));
}

std::string TypesGetter::GetSimpleName(const std::type_info& t) {
    return GetSimpleName(FullNameOf(t));
}

std::string TypesGetter::GetSimpleName(std::string_view fullName) {
    for (const auto& [spelling, name] : kPlainNames) {
        // Cutting at the first comma lets `glm::vec<3, float>` match the entry `glm::vec<3`.
        if (fullName.substr(0, fullName.find(',')) == spelling) {
            return std::string(name);
        }
    }
    const std::size_t bracket = fullName.ends_with('>') ? fullName.find('<') : fullName.npos;
    const std::string_view definition = fullName.substr(0, bracket);
    // Call this only when there is a bracket: without one, `bracket + 1` wraps to 0 and the name
    // would recurse on itself forever. `std::vector<glm::vec<3, float>>` gives `List<Vector3>`.
    const auto element = [&] { return GetSimpleName(FirstOf(fullName.substr(bracket + 1))); };
    if (definition == "std::vector") {
        return "List<" + element() + ">";
    }
    if (definition == "std::array") {
        return element() + "[]";
    }
    if (definition == "Ref" || definition == "std::shared_ptr") {
        return element();
    }
    return std::string(definition.substr(definition.rfind(':') + 1));
}

std::unique_ptr<Object> TypesGetter::Create(const ClassType& type) {
    if (type.create == nullptr) {
        throw std::logic_error(type.Name() + " cannot be made without arguments");
    }
    return type.create();
}

}  // namespace Pelkor::Tools::Runtime::PostProcess
