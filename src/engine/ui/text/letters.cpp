/*
 * Turns UTF-8 text into letters that each carry their own looks, by eating the front of one
 * shrinking view. At each position the reader first tries a tag, which changes a running style and
 * adds no letter; failing that, it decodes one character and stores it with a copy of the style.
 * Whatever is not accepted as a tag leaves the view untouched, so it comes out as ordinary
 * characters.
 */
#include "engine/ui/text/letters.h"

#include <bit>

#include "base/text/strings.h"

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Counts both brackets, and keeps a lone '<' from searching the whole text for a '>'.
constexpr std::size_t kLongestTag = 20;  ///< bytes

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool isThere = text.starts_with(prefix);
    text.remove_prefix(isThere ? prefix.size() : 0);
    return isThere;
}

// Needs a non-empty text. The lead's leading one bits give the sequence's length, or 0 for ASCII:
// 0xC3 0xA9 has length 2, keeps 3 from the lead, and gives 3 << 6 | 0x29, which is 0xE9.
char32_t TakeCharacter(std::string_view& text) {
    if (TakePrefix(text, "\r\n") || TakePrefix(text, "\r")) {
        return '\n';
    }
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 1 || length > 4) {
        return kReplacement;
    }
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, to be read next as a lead of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacement;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

/// The looks after a tag, given without its brackets; none when it is no tag.
std::optional<Letter> Restyled(Letter style, std::string_view tag) {
    if (tag == "/size") {
        style.scale = 1;
    } else if (tag == "/color") {
        style.color.reset();
    } else if (tag == "/alpha") {
        style.alpha = 1;
    } else if (tag.ends_with('%') && TakePrefix(tag, "size=")) {
        const auto percent = Strings::ToNumber<unsigned>(tag.substr(0, tag.size() - 1));
        if (!percent) {
            return std::nullopt;
        }
        style.scale = static_cast<float>(*percent) / 100;
    } else if (TakePrefix(tag, "color=")) {
        style.color = Color::FromHex(tag);
        return style.color ? std::optional(style) : std::nullopt;
    } else if (TakePrefix(tag, "alpha=#") && tag.size() == 2) {
        // The two digits are parsed as the last pair of an eight-digit colour, of which only the
        // alpha is kept.
        const std::optional<Color> black = Color::FromHex("#000000" + std::string(tag));
        if (!black) {
            return std::nullopt;
        }
        style.alpha = black->a;
    } else {
        return std::nullopt;
    }
    return style;
}

bool TakeTag(std::string_view& text, Letter& style) {
    const std::size_t end =
        text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
    const std::optional<Letter> restyled =
        end != std::string_view::npos ? Restyled(style, text.substr(1, end - 1)) : std::nullopt;
    if (restyled) {
        style = *restyled;
        text.remove_prefix(end + 1);
    }
    return restyled.has_value();
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool readsTags) {
    std::vector<Letter> letters;
    Letter letter;
    while (!text.empty()) {
        if (!readsTags || !TakeTag(text, letter)) {
            letter.code = TakeCharacter(text);
            letters.push_back(letter);
        }
    }
    return letters;
}

}  // namespace Engine
