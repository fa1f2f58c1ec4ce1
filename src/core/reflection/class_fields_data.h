#pragma once

#include "base/reflection/snapshot.h"
#include "base/reflection/value_conversion.h"

/// The name, the type and a copy of the value of one member of an object.
class ClassFieldsData {
public:
    ClassFieldsData(std::string memberName, const Reflection::Snapshot& value,
                    const Reflection::Type& type);

    /// Null for a type that no registered class has a member of.
    const Reflection::Type* GetType() const;
    void SetType(const Reflection::Type& type) { _type = type.FullName(); }

    /// Throws `std::bad_cast` for a value that the type cannot hold.
    void SetValue(const Reflection::Snapshot& value);
    Reflection::Snapshot GetValue() const;

    /// Logs an error, and gives a blank `T`, when the member is of an unrelated type.
    template <Reflection::FitsValue T>
    T GetValue() const {
        const std::optional<T> value = Reflection::FromValue<T>(GetValue().value);
        if (value && (Reflection::kIsInstanceOf<T, Ref> || Is(typeid(T)))) {
            return *value;
        }
        if (!Is(typeid(T))) {
            ReportMismatch(typeid(T));
        }
        return {};
    }

    /// As in "Int32 coins = 12".
    std::string ToString() const;

    static bool IsList(const Reflection::Type* type);

    std::string name;

private:
    /// Calls `use` with the slot of the member's type; false when that type has none.
    template <class Self, class Use>
    static bool UseSlot(Self& self, const Use& use);

    bool Is(const std::type_info& type) const;
    std::string TypeName() const;
    void ReportMismatch(const std::type_info& requested) const;

    std::int32_t _int = 0;
    float _float = 0;
    double _double = 0;
    std::int64_t _long = 0;
    std::uint32_t _uint = 0;
    std::string _string;
    bool _bool = false;
    Ref<Object> _engineObject;
    Vec2 _vector2{0};
    Vec3 _vector3{0};
    std::string _enum;                 ///< the name of the enumeration's value
    Reflection::Snapshot _otherTypes;  ///< the last value set, whatever its type
    std::string _type;                 ///< with its namespaces
};
