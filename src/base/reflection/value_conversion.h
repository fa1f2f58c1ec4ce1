#pragma once

#include <concepts>
#include <optional>
#include <utility>

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>

#include "base/reflection/type.h"

/// Which C++ types fit a `Value`, and how they get in and out of one.
namespace Reflection {

template <class T, template <class...> class Family>
inline constexpr bool kIsInstanceOf = false;

template <template <class...> class Family, class... Arguments>
inline constexpr bool kIsInstanceOf<Family<Arguments...>, Family> = true;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class T>
concept FitsValue = std::is_arithmetic_v<T> || DescribedEnum<T> || std::same_as<T, Quat> ||
    kIsInstanceOf<T, Ref> || boost::mp11::mp_contains<Value, T>::value;

template <FitsValue T>
constexpr ValueType::Shape ShapeOf() {  // NOLINT(*-cognitive-complexity): it is a table
    using enum ValueType::Shape;
    return std::same_as<T, bool>          ? Boolean
           : std::integral<T>             ? Integer
           : std::floating_point<T>       ? Real
           : std::same_as<T, std::string> ? Text
           : std::is_enum_v<T>            ? Enumeration
           : std::same_as<T, Vec2>        ? Vector2
           : std::same_as<T, Vec3>        ? Vector3
           : std::same_as<T, Vec4>        ? Vector4
           : std::same_as<T, Quat>        ? Rotation
           : std::same_as<T, Color>       ? Colour
                                          : Reference;
}

template <FitsValue T>
Value ToValue(const T& value) {
    using enum ValueType::Shape;
    if constexpr (ShapeOf<T>() == Integer) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (ShapeOf<T>() == Real) {
        return static_cast<double>(value);
    } else if constexpr (ShapeOf<T>() == Enumeration) {
        return std::string(boost::describe::enum_to_string(value, ""));
    } else if constexpr (ShapeOf<T>() == Rotation) {
        return Math::ToEuler(value);
    } else if constexpr (ShapeOf<T>() == Reference) {
        return Ref<Object>(value);
    } else {
        return value;
    }
}

/// None when the value is of another kind, out of range, or refers to another class.
template <FitsValue T>
std::optional<T> FromValue(const Value& value) {
    using enum ValueType::Shape;
    if constexpr (ShapeOf<T>() == Integer) {
        if (const auto* number = std::get_if<std::int64_t>(&value);
            number && std::in_range<T>(*number)) {
            return static_cast<T>(*number);
        }
    } else if constexpr (ShapeOf<T>() == Real) {
        if (const auto* number = std::get_if<double>(&value)) {
            return static_cast<T>(*number);
        }
    } else if constexpr (ShapeOf<T>() == Enumeration) {
        const auto* name = std::get_if<std::string>(&value);
        if (T choice{}; name && boost::describe::enum_from_string(name->c_str(), choice)) {
            return choice;
        }
    } else if constexpr (ShapeOf<T>() == Rotation) {
        if (const auto* angles = std::get_if<Vec3>(&value)) {
            return Math::FromEuler(*angles);
        }
    } else if constexpr (ShapeOf<T>() == Reference) {
        if (const auto* object = std::get_if<Ref<Object>>(&value)) {
            const T target = object->As<boost::mp11::mp_front<T>>();
            return target || !*object ? std::optional(target) : std::nullopt;
        }
    } else if (const auto* same = std::get_if<T>(&value)) {
        return *same;
    }
    return std::nullopt;
}

}  // namespace Reflection
