#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/maths/color.h"
#include "base/maths/rect.h"

namespace Engine {

/// Where each letter of a text goes.
struct TextLayout {
    struct Options {
        Rect box;
        float size = 1;          ///< of the font, in the box's units
        Vec2 alignment{0.5F};    ///< from 0 at the left and bottom to 1 at the right and top
        float lineSpacing = 1;   ///< times the usual
        bool wraps = false;      ///< between words, and inside one that is wider than the box
        bool shrinks = false;    ///< until it fits the box
        bool readsTags = false;  ///< see `ReadLetters`

        bool operator==(const Options&) const = default;
    };

    struct Glyph {
        char32_t code = 0;
        Vec2 origin{0};  ///< on the baseline
        float size = 0;
        std::optional<Color> color;
        float alpha = 1;
    };

    static TextLayout Of(std::string_view text, const Options& options);

    std::vector<Glyph> glyphs;  ///< without the blanks
    Vec2 extent{0};
    int lineCount = 0;
    float scale = 1;  ///< below 1 when it was shrunk
};

}  // namespace Engine
