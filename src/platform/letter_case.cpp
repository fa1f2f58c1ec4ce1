/*
 * Changes case by decoding UTF-8 into wide letters, mapping them one by one and encoding them
 * again. When decoding fails, both public functions fall back on `Strings`.
 */
#include "platform/letter_case.h"

#include <locale>
#include <optional>

#include "base/text/strings.h"

namespace Platform {
namespace {

using Codec = std::codecvt<wchar_t, char, std::mbstate_t>;

constexpr std::size_t kLongestLetter = 4;  ///< bytes

// One letter becomes one letter, so "ß" does not grow into "SS".
std::optional<std::string> MapLetters(const std::string& text,
                                      wchar_t (*map)(wchar_t, const std::locale&)) {
    const std::locale unicode("C.UTF-8");
    const auto& codec = std::use_facet<Codec>(unicode);
    std::mbstate_t state{};

    // No text has more letters than bytes. "é" takes two bytes but fills one place; `lettersEnd`
    // marks where the real letters stop, and the zeros after it are not encoded.
    std::wstring letters(text.size(), L'\0');
    const char* bytesRead = nullptr;
    wchar_t* lettersEnd = nullptr;
    // A sequence cut off at the end of the text is also not `ok`.
    if (codec.in(state, text.data(), text.data() + text.size(), bytesRead, letters.data(),
                 letters.data() + letters.size(), lettersEnd) != Codec::ok) {
        return std::nullopt;
    }
    for (wchar_t& letter : letters) {
        letter = map(letter, unicode);
    }

    std::string bytes(letters.size() * kLongestLetter, '\0');
    const wchar_t* lettersRead = nullptr;
    char* bytesEnd = nullptr;
    codec.out(state, letters.data(), lettersEnd, lettersRead, bytes.data(),
              bytes.data() + bytes.size(), bytesEnd);
    return std::string(bytes.data(), bytesEnd);
}

}  // namespace

std::string ToUpperCase(const std::string& text) {
    return MapLetters(text, std::toupper<wchar_t>).value_or(Strings::ToUpper(text));
}

std::string ToLowerCase(const std::string& text) {
    return MapLetters(text, std::tolower<wchar_t>).value_or(Strings::ToLower(text));
}

}  // namespace Platform
