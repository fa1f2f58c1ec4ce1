#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Plain operations on texts. Letter case is that of ASCII: other bytes are left as they are.
namespace Strings {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Whether two names differ only in letter case and underscores.
bool AreSpelledAlike(std::string_view one, std::string_view other);

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// With every occurrence of `from` replaced, both taken literally.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Escapes all but letters, digits and "-._~", for use inside a web address or a form.
std::string PercentEncode(std::string_view text);

/// The number that the whole text spells, whatever the locale; none when it does not fit.
template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace Strings
