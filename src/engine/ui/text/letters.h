#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/maths/color.h"

namespace Engine {

/// One character of a text, with the looks that tags gave it.
struct Letter {
    char32_t code = 0;
    float scale = 1;
    std::optional<Color> color;
    float alpha = 1;
};

/// Decodes UTF-8; a bad sequence becomes U+FFFD, and every kind of line break '\n'.
///
/// The tags are <size=110%>, <color=#RRGGBB> and <alpha=#66>. Each holds until the next of its kind
/// or its closing tag, such as </color>. Anything else in angle brackets is plain text.
std::vector<Letter> ReadLetters(std::string_view text, bool readsTags);

}  // namespace Engine
