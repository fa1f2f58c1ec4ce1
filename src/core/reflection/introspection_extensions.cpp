/*
 * Finds fields, methods and properties of registered classes by flags and name, and reads or
 * writes them on an object. Searches share one path: `ChainOf` lists the object's class and its
 * bases, `Select` filters each level's members, and properties are then derived from the selected
 * getters. Reads take the whole chain, while writes look at a single class. What is found points
 * into the registered class descriptions, not into the object. The cache of types by name is the
 * one state kept here, under its own lock.
 */
#include "core/reflection/introspection_extensions.h"

#include "base/context.h"
#include "base/reflection/type_name.h"
#include "base/reflection/type_of.h"
#include "base/reflection/type_registry.h"
#include "base/text/strings.h"

using namespace Reflection;

namespace {

using Property = IntrospectionExtensions::Property;
using Chain = std::vector<const ClassType*>;

// Misses are stored too, as null, so a class registered after its name was first asked for is not
// found through this cache.
struct TypeCache {
    std::mutex mutex;
    std::map<std::string, const Type*> typeCache;
};

template <class... Plain>
std::vector<const Type*> TypesOf() {
    return {&TypeOf<Plain>()...};
}

// Takes the first match, with the plain types ahead of the classes and their fields' and method
// parameters' types. Method results are left out, since a method holds its result only as a
// `std::type_info`; `GetAllProperties` therefore has to expect null.
const Type* SearchType(const std::string& name) {
    auto known = TypesOf<bool, std::int32_t, std::uint32_t, std::int64_t, float, double,
                         std::string, Vec2, Vec3, Vec4, Quat, Color, Ref<Object>>();
    for (const ClassType* type : Types().All()) {
        known.push_back(type);
        for (const Field& field : type->fields) {
            known.push_back(&field.type());
        }
        for (const Method& method : type->methods) {
            known.insert(known.end(), method.parameters.begin(), method.parameters.end());
        }
    }
    const auto found = std::ranges::find(known, name, &Type::FullName);
    return found != known.end() ? *found : nullptr;
}

// Both needed bits must be among the flags. With `Instance | Public`, 4 + 16 = 20, a public
// instance method needs 20 and passes; a private one needs 4 + 32 = 36, and 20 | 36 is 52, so it
// fails. Any access but `Public` counts as `NonPublic`.
bool IsSelected(BindingFlags flags, const Member& member, bool isStatic) {
    using enum BindingFlags;
    const BindingFlags needed =
        (isStatic ? Static : Instance) | (member.access == Access::Public ? Public : NonPublic);
    const bool isHidden = member.isInherited && (isStatic || member.access == Access::Private);
    return (flags | needed) == flags && !isHidden;
}

Chain ChainOf(const Object* object) {
    return object != nullptr ? Types().ClassOf(*object).Chain() : Chain();
}

/// The members that the flags select on each class, each as the first class lists it, since only
/// that entry takes the object's address.
template <class Kind>
std::vector<const Kind*> Select(const Chain& chain, std::vector<Kind> ClassType::*members,
                                BindingFlags flags) {
    std::vector<const Kind*> selected;
    for (const ClassType* level : chain) {
        // Read inside the loop, because an empty chain, as a null object gives, has no front.
        const std::vector<Kind>& reachable = chain.front()->*members;
        for (const Kind& member : level->*members) {
            bool isStatic = false;
            // Fields carry no such mark and count as instance members, so `Static` without
            // `Instance` selects none of them.
            if constexpr (std::same_as<Kind, Method>) {
                isStatic = member.isStatic;
            }
            // The level decides whether a member is shown, and the first class supplies the entry.
            // A base's private field is hidden in the derived class's list, yet passes at the
            // base's own level and is returned as the derived class's entry.
            const auto own = std::ranges::find(reachable, member.name, &Kind::name);
            if (IsSelected(flags, member, isStatic) && own != reachable.end()) {
                selected.push_back(&*own);
            }
        }
    }
    return selected;
}

template <class Kind>
const Kind* Named(const std::vector<const Kind*>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Kind::name);
    return found != members.end() ? *found : nullptr;
}

// `GetCoins` gives `Coins` and `IsOpen` gives `Open`, but `Issue` stays whole because no capital
// follows the prefix, and so does a bare `Get`.
std::string_view PropertyNameOf(std::string_view getter) {
    for (const std::string_view prefix : {"Get", "Is"}) {
        if (getter.starts_with(prefix) && getter.size() > prefix.size() &&
            std::isupper(getter[prefix.size()]) != 0) {
            return getter.substr(prefix.size());
        }
    }
    return getter;
}

std::vector<Property> SelectProperties(const Chain& chain, BindingFlags flags) {
    std::vector<Property> properties;
    for (const Method* method : Select(chain, &ClassType::methods, flags)) {
        if (method->parameters.empty() && *method->result != typeid(void)) {
            const std::string_view name = PropertyNameOf(method->name);
            // The setter is sought without regard to the flags, so a public getter can be paired
            // with a setter that the flags would not select.
            properties.push_back(
                {name, method, chain.front()->FindMethod("Set" + std::string(name), 1)});
        }
    }
    return properties;
}

std::optional<Property> FindProperty(const Chain& chain, std::string_view name,
                                     BindingFlags flags) {
    const std::vector<Property> properties = SelectProperties(chain, flags);
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found != properties.end() ? std::optional(*found) : std::nullopt;
}

bool IsAmong(const IntrospectionExtensions::Names& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

Snapshot Read(Object& object, const Field& field) {
    return Snapshot::Of(field.type(), field.address(InstanceOf(object)));
}

Snapshot Read(Object& object, const Property& property) {
    return {property.getter->invoke(InstanceOf(object), {})};
}

Value Convert(const Value& value, const ValueType& type) {
    const std::string text = Strings::ToLower(Snapshot{value}.ToString());
    const std::optional<double> number =
        text == "true" ? 1 : (text == "false" ? 0 : Strings::ToNumber<double>(text));
    // The forms are tried in this order and the first that the type accepts wins, so a value that
    // already fits goes through unchanged. For the text "2.6" and a type that is not Boolean they
    // are the text, 2.6, the rounded 3 and the text again.
    std::vector<Value> forms{value};
    if (number) {
        forms.insert(forms.end(), {*number, std::int64_t{std::llrint(*number)}});
    }
    if (number && type.GetShape() == ValueType::Shape::Boolean) {
        forms.emplace_back(*number != 0);
    }
    // Made anew from the value, since `text` is in lower case.
    forms.emplace_back(Snapshot{value}.ToString());
    const auto fitting =
        std::ranges::find_if(forms, [&](const Value& form) { return type.Accepts(form); });
    return fitting != forms.end() ? *fitting : throw std::bad_cast();
}

}  // namespace

const Type* IntrospectionExtensions::GetTypeFromString(const std::string& typeName) {
    if (typeName.empty()) {
        return nullptr;
    }
    auto& [mutex, typeCache] = State<TypeCache>();
    // Held through the search as well, so `SearchType` must not come back to this method: the
    // mutex is not recursive.
    const std::scoped_lock lock(mutex);
    const auto [entry, isNew] = typeCache.try_emplace(typeName);
    if (isNew) {
        entry->second = SearchType(typeName);
    }
    return entry->second;
}

bool IntrospectionExtensions::IsList(const Type* type) {
    return type != nullptr && IsList(type->Id());
}

bool IntrospectionExtensions::IsList(const std::type_info& type) {
    return FullNameOf(type).starts_with("std::vector<");
}

bool IntrospectionExtensions::Selects(BindingFlags flags, const Method& method) {
    return IsSelected(flags, method, method.isStatic);
}

std::vector<ClassFieldsData> IntrospectionExtensions::GetAllFields(Object* obj, BindingFlags flags,
                                                                   const Names& excluded) {
    std::vector<ClassFieldsData> fields;
    for (const Field* field : Select(ChainOf(obj), &ClassType::fields, flags)) {
        if (!IsAmong(excluded, field->name)) {
            fields.emplace_back(std::string(field->name), Read(*obj, *field), field->type());
        }
    }
    return fields;
}

std::vector<ClassFieldsData> IntrospectionExtensions::GetAllProperties(Object* obj,
                                                                       BindingFlags flags,
                                                                       const Names& excluded) {
    std::vector<ClassFieldsData> properties;
    for (const Property& property : SelectProperties(ChainOf(obj), flags)) {
        const Type* type = GetTypeFromString(FullNameOf(*property.getter->result));
        // Both tests stand before `Read`, so the getter of an excluded property is not run.
        if (type != nullptr && !IsAmong(excluded, property.name)) {
            properties.emplace_back(std::string(property.name), Read(*obj, property), *type);
        }
    }
    return properties;
}

std::vector<const Method*> IntrospectionExtensions::GetAllMethods(Object* obj, BindingFlags flags,
                                                                  const Names& excluded) {
    std::vector<const Method*> methods = Select(ChainOf(obj), &ClassType::methods, flags);
    // Goes by the whole method name: `GetCoins` here, where `GetAllProperties` wants `Coins`.
    std::erase_if(methods, [&](const Method* method) { return IsAmong(excluded, method->name); });
    return methods;
}

const Field* IntrospectionExtensions::GetSpecificField(Object* obj, std::string_view name,
                                                       BindingFlags flags) {
    return Named(Select(ChainOf(obj), &ClassType::fields, flags), name);
}

std::optional<Property> IntrospectionExtensions::GetSpecificProperty(Object* obj,
                                                                     std::string_view name,
                                                                     BindingFlags flags) {
    return FindProperty(ChainOf(obj), name, flags);
}

const Method* IntrospectionExtensions::GetSpecificMethod(const ClassType& type,
                                                         std::string_view name,
                                                         BindingFlags flags) {
    return Named(Select(type.Chain(), &ClassType::methods, flags), name);
}

const Method* IntrospectionExtensions::GetMethod(Object* obj, std::string_view name,
                                                 BindingFlags flags) {
    return obj != nullptr ? GetSpecificMethod(Types().ClassOf(*obj), name, flags) : nullptr;
}

Snapshot IntrospectionExtensions::ReadField(Object* obj, std::string_view name,
                                            BindingFlags flags) {
    const Field* field = GetSpecificField(obj, name, flags);
    return field != nullptr ? Read(*obj, *field) : Snapshot();
}

Snapshot IntrospectionExtensions::ReadProperty(Object* obj, std::string_view name,
                                               BindingFlags flags) {
    const std::optional<Property> property = GetSpecificProperty(obj, name, flags);
    return property ? Read(*obj, *property) : Snapshot();
}

bool IntrospectionExtensions::WriteField(Object& obj, std::string_view name, const Value& value,
                                         BindingFlags flags, const ClassType* level) {
    const ClassType& own = Types().ClassOf(obj);
    const Chain searched{level != nullptr ? level : &own};
    // The level only decides whether the name is shown; the entry written through comes from the
    // object's own class, whose address fits the object. A private field inherited from a base is
    // therefore refused until that base is given as `level`.
    const bool isShown = Named(Select(searched, &ClassType::fields, flags), name) != nullptr;
    const Field* field = isShown ? own.FindField(name) : nullptr;
    if (field == nullptr) {
        return false;
    }
    const auto* type = field->type().As<ValueType>();
    if (type == nullptr || !type->Set(field->address(InstanceOf(obj)), value)) {
        throw std::bad_cast();
    }
    // Reached only after a successful write, so the object is not told of a refused one.
    obj.OnFieldsChanged();
    return true;
}

bool IntrospectionExtensions::WriteProperty(Object& obj, std::string_view name, const Value& value,
                                            BindingFlags flags) {
    // A chain of one class: inherited public properties still show, as the class lists them
    // itself, but a base's private ones do not.
    const std::optional<Property> property = FindProperty({&Types().ClassOf(obj)}, name, flags);
    if (!property) {
        return false;
    }
    if (property->setter == nullptr) {
        throw std::logic_error(fmt::format("The property {} cannot be set", name));
    }
    // A named local, because the setter receives a pointer to it. Converting first also means that
    // a value without a fitting form throws before the setter runs.
    const Value converted = Convert(value, *property->setter->parameters.front());
    property->setter->invoke(InstanceOf(obj), {&converted, 1});
    return true;
}
