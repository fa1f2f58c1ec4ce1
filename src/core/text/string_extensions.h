#pragma once

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

#include <boost/describe/enum_from_string.hpp>

#include "base/text/strings.h"

namespace Pelkor::Tools::Extensions {

/// Converts texts to numbers, booleans, texts and described enumerations (by name).
class StringExtensions {
    template <class T>
    static constexpr bool kHasConverter = std::is_arithmetic_v<T> || std::same_as<T, std::string> ||
                                          boost::describe::has_describe_enumerators<T>::value;

public:
    /// A blank value for any other type. Throws `std::overflow_error` for a number that does not
    /// fit and `std::invalid_argument` for a text that spells no such value.
    template <class T>
    static T Parse([[maybe_unused]] std::string_view input) {
        T value{};
        if constexpr (kHasConverter<T>) {
            const std::errc error = Convert(input, value);
            if (error == std::errc::result_out_of_range) {
                throw std::overflow_error("The number is too large or too small");
            }
            if (error != std::errc()) {
                throw std::invalid_argument("The text is not in a correct format");
            }
        }
        return value;
    }

    /// A number that does not fit counts as a success, and gives the nearest that does.
    template <class T>
    static bool TryParse([[maybe_unused]] std::string_view input, T& result) {
        result = T{};
        if constexpr (kHasConverter<T>) {
            T value{};
            const std::errc error = Convert(input, value);
            if constexpr (std::is_arithmetic_v<T>) {
                if (error == std::errc::result_out_of_range) {
                    using Limits = std::numeric_limits<T>;
                    result = input.starts_with('-') ? Limits::lowest() : Limits::max();
                    return true;
                }
            }
            if (error == std::errc()) {
                result = std::move(value);
                return true;
            }
        }
        return false;
    }

private:
    template <class T>
    static std::errc Convert(std::string_view input, T& value) {
        const std::string text(Strings::Trim(input));
        bool isValid = true;
        if constexpr (std::same_as<T, std::string>) {
            value = input;
        } else if constexpr (std::same_as<T, bool>) {
            value = Strings::ToLower(text) == "true";
            isValid = value || Strings::ToLower(text) == "false";
        } else if constexpr (std::is_enum_v<T>) {
            isValid = boost::describe::enum_from_string(text.c_str(), value);
        } else {
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            return stop == end ? error : std::errc::invalid_argument;
        }
        return isValid ? std::errc() : std::errc::invalid_argument;
    }
};

}  // namespace Pelkor::Tools::Extensions
