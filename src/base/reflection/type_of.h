/*
 * Builds one description object per C++ type, choosing its kind by template specialisation: plain
 * value, list, optional, map, shared asset, described class, or a fallback for the rest. TypeOf
 * creates the object on first use. For a class, the constructor walks the Boost.Describe lists and
 * stores function pointers for reaching fields and calling methods. Later calls arrive with
 * untyped addresses, which the templates cast back to the type they were made for, so an address
 * must really point at that type.
 */
#pragma once

#include <array>
#include <optional>

#include <boost/describe.hpp>

#include "base/ordered_map.h"
#include "base/reflection/type.h"
#include "base/reflection/value_conversion.h"

/// Turns compile-time descriptions into `Type`s. This is the heavy end of reflection: only the
/// files that register types, or read a structure straight from data, should include it.
namespace Reflection {

/// The one description of `T`, as its own kind of `Type`.
template <class T>
const auto& TypeOf();

namespace Detail {

// TypeOf has a deduced return type and cannot be called before its body is seen. This one names
// its type, so the descriptions below can refer to other types, and its address fits the `type`
// pointer of a Field.
template <class T>
const Type& AnyTypeOf();

template <class T, class Kind>
class Typed : public Kind {
public:
    const std::type_info& Id() const override { return typeid(T); }

    void Assign([[maybe_unused]] const void* from, [[maybe_unused]] void* to) const override {
        if constexpr (std::is_copy_assignable_v<T>) {
            Cast(to) = Cast(from);
        }
    }

protected:
    static T& Cast(void* address) { return *static_cast<T*>(address); }
    static const T& Cast(const void* address) { return *static_cast<const T*>(address); }
};

// The fallback when no specialisation below matches. It inherits the Remap that does nothing, so
// handles inside such a type stay as they are.
template <class T>
struct Description : Typed<T, Type> {};

template <FitsValue T>
struct Description<T> : Typed<T, ValueType> {
    ValueType::Shape GetShape() const override { return ShapeOf<T>(); }
    Value Get(const void* address) const override { return ToValue(this->Cast(address)); }
    bool Accepts(const Value& value) const override { return FromValue<T>(value).has_value(); }

    bool Set(void* address, const Value& value) const override {
        // The conversion goes into a temporary first, so a value that does not fit leaves the
        // target untouched.
        std::optional<T> converted = FromValue<T>(value);
        if (converted) {
            this->Cast(address) = std::move(*converted);
        }
        return converted.has_value();
    }

    std::vector<std::string_view> Choices() const override {
        std::vector<std::string_view> names;
        // Types other than described enumerations give an empty list.
        if constexpr (DescribedEnum<T>) {
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
                [&](auto choice) { names.emplace_back(choice.name); });
        }
        return names;
    }

    void Remap([[maybe_unused]] void* value,
               [[maybe_unused]] const Remapper& remap) const override {
        if constexpr (kIsInstanceOf<T, Ref>) {
            T& reference = this->Cast(value);
            // The remapper is also asked about null, when the handle is unset or its target is
            // gone. Its answer is cast down without a check, so it must be null or an object of
            // the handle's own target class.
            reference = static_cast<boost::mp11::mp_front<T>*>(remap(reference.Get()));
        }
    }
};

template <class List>
struct ListDescription : Typed<List, ListType> {
    const Type& Element() const override { return AnyTypeOf<typename List::value_type>(); }
    std::size_t Count(const void* list) const override { return this->Cast(list).size(); }
    void* At(void* list, std::size_t index) const override { return &this->Cast(list).at(index); }

    bool Reset(void* list, std::size_t count) const override {
        // Starting from a new list keeps old elements from surviving the resize. An array is
        // blanked as well but keeps its length: resetting an array of 3 to a count of 2 clears it
        // and returns false.
        this->Cast(list) = List{};
        if constexpr (kIsInstanceOf<List, std::vector>) {
            this->Cast(list).resize(count);
        }
        return Count(list) == count;
    }

    void Remap(void* list, const Remapper& remap) const override {
        for (auto& element : this->Cast(list)) {
            Element().Remap(&element, remap);
        }
    }
};

// A `std::vector<bool>` packs its elements into bits, which have no address for At to return.
template <class T>
requires(!std::same_as<T, bool>) struct Description<std::vector<T>>
    : ListDescription<std::vector<T>> {
};

template <class T, std::size_t Length>
struct Description<std::array<T, Length>> : ListDescription<std::array<T, Length>> {};

template <class T>
struct Description<std::optional<T>> : Typed<std::optional<T>, OptionalType> {
    const Type& Element() const override { return AnyTypeOf<T>(); }
    void Reset(void* optional) const override { this->Cast(optional).reset(); }

    void* Engage(void* optional) const override {
        std::optional<T>& held = this->Cast(optional);
        return held ? &*held : &*(held = T{});
    }

    void Remap(void* optional, const Remapper& remap) const override {
        if (std::optional<T>& held = this->Cast(optional)) {
            Element().Remap(&*held, remap);
        }
    }
};

template <class K, class V>
struct Description<OrderedMap<K, V>> : Typed<OrderedMap<K, V>, MapType> {
    const Type& Key() const override { return AnyTypeOf<K>(); }
    const Type& Element() const override { return AnyTypeOf<V>(); }

    void* Enter(void* map, const std::function<void(void*)>& fillKey) const override {
        // The key is completed before the lookup, because the map needs its final value to find or
        // add the entry.
        K key{};
        fillKey(&key);
        return &this->Cast(map)[key];
    }

    void Remap(void* map, const Remapper& remap) const override {
        // Keys may hold handles too, and changing one in place would leave its entry filed under
        // the old key. So the map is emptied and filled again under the remapped keys; if two keys
        // become equal, the later element replaces the earlier.
        for (auto [key, element] : std::exchange(this->Cast(map), {})) {
            Key().Remap(&key, remap);
            Element().Remap(&element, remap);
            this->Cast(map)[key] = std::move(element);
        }
    }
};

// Remap is not overridden here, so a copied object goes on sharing the asset of the original.
template <class T>
struct Description<std::shared_ptr<T>> : Typed<std::shared_ptr<T>, SharedType> {
    static_assert(std::derived_from<T, Object>, "A described shared pointer points at an asset");

    const std::type_info& Target() const override { return typeid(T); }
    std::shared_ptr<Object> Get(const void* address) const override { return this->Cast(address); }

    bool Set(void* address, const std::shared_ptr<Object>& object) const override {
        std::shared_ptr<T> target = std::dynamic_pointer_cast<T>(object);
        // Casting null gives null as well, so only a non-null object that fails the cast is
        // refused. Passing null clears the pointer.
        if (object && !target) {
            return false;
        }
        this->Cast(address) = std::move(target);
        return true;
    }
};

template <class Descriptor>
constexpr Member MemberOf() {
    using namespace boost::describe;
    constexpr unsigned kModifiers = Descriptor::modifiers;
    constexpr Access kAccess = (kModifiers & mod_public) != 0      ? Access::Public
                               : (kModifiers & mod_protected) != 0 ? Access::Protected
                                                                   : Access::Private;
    return {Descriptor::name, kAccess, (kModifiers & mod_inherited) != 0};
}

template <class Class, class Descriptor>
Field FieldOf() {
    using FieldType =
        std::remove_reference_t<decltype(std::declval<Class&>().*Descriptor::pointer)>;
    // The field's type is kept as a function, so describing a class does not yet describe the
    // types of its fields. The address function expects a pointer to Class even for an inherited
    // field, not to the base that declares it.
    return {MemberOf<Descriptor>(), &AnyTypeOf<FieldType>, [](void* instance) -> void* {
                return &(static_cast<Class*>(instance)->*Descriptor::pointer);
            }};
}

/// How a parameter is carried: a reference to an object travels as a `Ref` to it.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
using Carried = std::conditional_t<std::derived_from<Plain, Object>, Ref<Plain>, Plain>;

// An object parameter yields a reference to the object itself, and following an empty handle
// throws DeadReferenceError. Anything else yields a converted copy that lives until the call ends,
// and an argument of the wrong kind throws from `value()`.
template <class Parameter>
decltype(auto) Unpack(const Value& argument) {
    if constexpr (std::derived_from<std::remove_cvref_t<Parameter>, Object>) {
        return *FromValue<Carried<Parameter>>(argument).value();
    } else {
        return Carried<Parameter>(FromValue<Carried<Parameter>>(argument).value());
    }
}

template <class Class, class Descriptor, class Result, class... Parameters>
struct MethodDescription {
    static constexpr bool kIsStatic = (Descriptor::modifiers & boost::describe::mod_static) != 0;

    static Method Make() {
        return {MemberOf<Descriptor>(),
                kIsStatic,
                &typeid(Result),
                {AnyTypeOf<Carried<Parameters>>().template As<ValueType>()...},
                &Invoke};
    }

    static Value Invoke(void* instance, std::span<const Value> arguments) {
        // Call reads the span at fixed positions without a bounds check, so the count must be
        // right before it runs.
        if (arguments.size() != sizeof...(Parameters)) {
            throw std::invalid_argument("Wrong number of arguments");
        }
        constexpr auto kIndices = std::index_sequence_for<Parameters...>();
        // Decaying the type lets a result returned by const reference, such as a string, be copied
        // into a Value.
        if constexpr (FitsValue<std::decay_t<Result>>) {
            return ToValue(Call(instance, arguments, kIndices));
        } else {
            Call(instance, arguments, kIndices);
            return {};
        }
    }

    // The indices pair arguments with parameters: for a method taking an int and a float, argument
    // 0 is unpacked as int and argument 1 as float. A static method ignores the instance, which
    // may then be null.
    template <std::size_t... Index>
    static Result Call([[maybe_unused]] void* instance,
                       [[maybe_unused]] std::span<const Value> arguments,
                       std::index_sequence<Index...> /*indices*/) {
        if constexpr (kIsStatic) {
            return Descriptor::pointer(Unpack<Parameters>(arguments[Index])...);
        } else {
            return (static_cast<Class*>(instance)->*Descriptor::pointer)(
                Unpack<Parameters>(arguments[Index])...);
        }
    }
};

// The three overloads take the pointer just to deduce the signature: this one matches static
// methods, the others plain and const member functions. Owner may be a base, while Class stays the
// class being described.
template <class Class, class Descriptor, class Result, class... Parameters>
Method MethodOf(Result (* /*function*/)(Parameters...)) {
    return MethodDescription<Class, Descriptor, Result, Parameters...>::Make();
}

template <class Class, class Descriptor, class Result, class Owner, class... Parameters>
Method MethodOf(Result (Owner::* /*method*/)(Parameters...)) {
    return MethodDescription<Class, Descriptor, Result, Parameters...>::Make();
}

template <class Class, class Descriptor, class Result, class Owner, class... Parameters>
Method MethodOf(Result (Owner::* /*method*/)(Parameters...) const) {
    return MethodDescription<Class, Descriptor, Result, Parameters...>::Make();
}

template <class T>
requires boost::describe::has_describe_members<T>::value struct Description<T>
    : Typed<T, ClassType> {
    Description() {
        using namespace boost::describe;
        constexpr unsigned kAll = mod_any_access | mod_inherited;
        AddBases(describe_bases<T, mod_any_access>());
        // Boost.Describe returns data members, member functions and static functions from separate
        // queries, hence the three calls.
        AddFields(describe_members<T, kAll>());
        AddMethods(describe_members<T, kAll | mod_function>());
        AddMethods(describe_members<T, kAll | mod_function | mod_static>());
        this->isAbstract = std::is_abstract_v<T>;
        // An abstract class does not count as default constructible, so its `create` stays null.
        if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
            this->create = [] { return std::unique_ptr<Object>(new T()); };
        }
    }

    void NotifyFieldsChanged([[maybe_unused]] void* instance) const override {
        if constexpr (std::derived_from<T, Object>) {
            // Access is judged by Object's declaration here, so an override in the class need not
            // be public. Plain structures are called directly, and skipped when they have no such
            // method.
            static_cast<Object&>(this->Cast(instance)).OnFieldsChanged();
        } else if constexpr (requires(T & record) { record.OnFieldsChanged(); }) {
            this->Cast(instance).OnFieldsChanged();
        }
    }

private:
    // A listed base needs a description of its own: the cast to ClassType gives null for anything
    // else, and Is and Chain follow these pointers.
    template <template <class...> class List, class... Base>
    void AddBases(List<Base...> /*bases*/) {
        (this->bases.push_back(AnyTypeOf<typename Base::type>().template As<ClassType>()), ...);
    }

    template <template <class...> class List, class... Descriptor>
    void AddFields(List<Descriptor...> /*fields*/) {
        (this->fields.push_back(FieldOf<T, Descriptor>()), ...);
    }

    template <template <class...> class List, class... Descriptor>
    void AddMethods(List<Descriptor...> /*methods*/) {
        (this->methods.push_back(MethodOf<T, Descriptor>(Descriptor::pointer)), ...);
    }
};

template <class T>
const Type& AnyTypeOf() {
    return TypeOf<T>();
}

}  // namespace Detail

template <class T>
const auto& TypeOf() {
    // Initialised once, even when several threads ask together, and kept until the program ends,
    // so callers may hold on to references and pointers into it.
    static const Detail::Description<T> kDescription;
    return kDescription;
}

}  // namespace Reflection
