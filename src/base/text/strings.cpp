#include "base/text/strings.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include <fmt/format.h>

namespace Strings {
namespace {

bool IsBetween(char letter, char first, char last) {
    return letter >= first && letter <= last;
}

std::string MoveAlphabet(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& letter : result) {
        if (IsBetween(letter, fromA, static_cast<char>(fromA + ('z' - 'a')))) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return result;
}

}  // namespace

std::string ToLower(std::string_view text) {
    return MoveAlphabet(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return MoveAlphabet(text, 'a', 'A');
}

bool AreSpelledAlike(std::string_view one, std::string_view other) {
    const auto letters =
        std::views::filter([](char letter) { return letter != '_'; }) |
        std::views::transform([](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::equal(one | letters, other | letters);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::string_view::npos) {
            break;
        }
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string PercentEncode(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        if (IsBetween(letter, 'a', 'z') || IsBetween(letter, 'A', 'Z') ||
            IsBetween(letter, '0', '9') || std::string_view("-._~").find(letter) != text.npos) {
            result += letter;
        } else {
            result += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return result;
}

}  // namespace Strings
