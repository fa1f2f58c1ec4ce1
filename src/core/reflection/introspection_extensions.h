#pragma once

#include "core/reflection/class_fields_data.h"

/// Which members a search selects: it needs an access, and `Instance` or `Static`. A class shows
/// what it inherits too, unless that is private or static.
enum class BindingFlags { Instance = 4, Static = 8, Public = 16, NonPublic = 32, All = 60 };

constexpr BindingFlags operator|(BindingFlags one, BindingFlags other) {
    return static_cast<BindingFlags>(static_cast<int>(one) | static_cast<int>(other));
}

/// Reads and writes the described members of a registered class's objects by name. A search that
/// walks the class chain begins at the object's own class, and a null object has no members.
class IntrospectionExtensions {
public:
    using Names = std::vector<std::string>;

    /// A described method `X`, `GetX` or `IsX` that gives a value and takes none, with its `SetX`.
    struct Property {
        std::string_view name;
        const Reflection::Method* getter = nullptr;
        const Reflection::Method* setter = nullptr;  ///< null when it is only read
    };

    /// A plain type, a registered class or the type of one of its fields, by its full name; else
    /// null. Every answer is remembered, and any thread may ask.
    static const Reflection::Type* GetTypeFromString(const std::string& typeName);

    /// Whether it is a `std::vector`.
    static bool IsList(const Reflection::Type* type);
    static bool IsList(const std::type_info& type);

    /// Whether the flags select a method on the class that lists it.
    static bool Selects(BindingFlags flags, const Reflection::Method& method);

    /// What several classes of the chain show is listed once for each.
    static std::vector<ClassFieldsData> GetAllFields(Object* obj,
                                                     BindingFlags flags = BindingFlags::All,
                                                     const Names& excluded = {});
    static std::vector<ClassFieldsData> GetAllProperties(Object* obj,
                                                         BindingFlags flags = BindingFlags::All,
                                                         const Names& excluded = {});
    static std::vector<const Reflection::Method*> GetAllMethods(
        Object* obj, BindingFlags flags = BindingFlags::All, const Names& excluded = {});

    static constexpr BindingFlags kPublic = BindingFlags::Instance | BindingFlags::Public;

    static auto GetPublicFields(Object* obj, BindingFlags flags = kPublic,
                                const Names& excluded = {}) {
        return GetAllFields(obj, flags, excluded);
    }
    static auto GetPublicProperties(Object* obj, BindingFlags flags = kPublic,
                                    const Names& excluded = {}) {
        return GetAllProperties(obj, flags, excluded);
    }
    static auto GetPublicMethods(Object* obj, BindingFlags flags = kPublic,
                                 const Names& excluded = {}) {
        return GetAllMethods(obj, flags, excluded);
    }

    /// The first of that name along the chain. It takes an instance of the class it was asked of.
    static const Reflection::Field* GetSpecificField(Object* obj, std::string_view name,
                                                     BindingFlags flags);
    static std::optional<Property> GetSpecificProperty(Object* obj, std::string_view name,
                                                       BindingFlags flags);
    static const Reflection::Method* GetSpecificMethod(const Reflection::ClassType& type,
                                                       std::string_view name, BindingFlags flags);
    static const Reflection::Method* GetMethod(Object* obj, std::string_view name,
                                               BindingFlags flags);

    /// A blank `T` when there is no such member. Throws `std::bad_cast` when it holds another type.
    template <Reflection::FitsValue T>
    static T GetFieldValue(Object* obj, std::string_view name, BindingFlags flags) {
        return Cast<T>(ReadField(obj, name, flags));
    }
    template <Reflection::FitsValue T>
    static T GetPropertyValue(Object* obj, std::string_view name, BindingFlags flags) {
        return Cast<T>(ReadProperty(obj, name, flags));
    }

    /// Looks at one class alone: the object's own, unless one of its bases is given. False when
    /// that shows no such field. Throws `std::bad_cast` for a value that the field cannot hold.
    template <Reflection::FitsValue T>
    static bool SetFieldValue(Object& obj, std::string_view name, const T& value,
                              BindingFlags flags, const Reflection::ClassType* level = nullptr) {
        return WriteField(obj, name, Reflection::ToValue(value), flags, level);
    }

    /// The same for the own class's properties, converting between numbers, truth values and
    /// texts. Throws `std::logic_error` for one that is only read.
    template <Reflection::FitsValue T>
    static bool SetPropertyValue(Object& obj, std::string_view name, const T& value,
                                 BindingFlags flags) {
        return WriteProperty(obj, name, Reflection::ToValue(value), flags);
    }

private:
    template <class T>
    static T Cast(const Reflection::Snapshot& snapshot) {
        const std::optional<T> value = Reflection::FromValue<T>(snapshot.value);
        if (!value && !snapshot.IsNull()) {
            throw std::bad_cast();
        }
        return value.value_or(T{});
    }

    static Reflection::Snapshot ReadField(Object* obj, std::string_view name, BindingFlags flags);
    static Reflection::Snapshot ReadProperty(Object* obj, std::string_view name,
                                             BindingFlags flags);
    static bool WriteField(Object& obj, std::string_view name, const Reflection::Value& value,
                           BindingFlags flags, const Reflection::ClassType* level);
    static bool WriteProperty(Object& obj, std::string_view name, const Reflection::Value& value,
                              BindingFlags flags);
};
