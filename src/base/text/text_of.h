#pragma once

#include <exception>
#include <string>

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

/// Any value's own text form: a text itself, a number's digits, an enumeration value's name (its
/// number when it has none), an exception's message, an object's `ToString()`. What is absent gives
/// an empty text.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        const char* name = boost::describe::enum_to_string(value, nullptr);
        return name != nullptr ? name
                               : fmt::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::derived_from<T, std::exception>) {
        return value.what();
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { *value; }) {
        return value ? TextOf(*value) : "";
    } else {
        return fmt::to_string(value);
    }
}
