/*
 * Breaks styled letters into lines, measures them and places a glyph for each visible one.
 * Breaking and measuring work at a font size of 1, so the box's width is divided by the real size
 * going in and the extent multiplied by it coming out. When shrinking is on, the whole text is
 * broken again at each smaller scale until it fits or the scale bottoms out. Only the lines of the
 * last pass are placed, by the scale and extent that the same pass left in the layout.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "base/context.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/letters.h"

namespace Engine {
namespace {

constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestScale = 0.2F;
constexpr float kEndless = std::numeric_limits<float>::infinity();

using Letters = std::span<const Letter>;

/// Lengths are for a font size of 1.
struct Line {
    Letters letters;
    float width = 0;
    float baseline = 0;  ///< below the top of the first line's capitals
};

/// From the origin of one letter to that of the next.
float StepAfter(Font& font, Letters letters, std::size_t index) {
    const char32_t code = letters[index].code;
    const float kerning =
        index + 1 < letters.size() ? font.Kerning(code, letters[index + 1].code) : 0;
    return (font.Advance(code) + kerning) * letters[index].scale;
}

/// Takes as many words as fit the width, and the blank or the break after them.
Line TakeLine(Font& font, Letters& rest, float width) {
    // Moves `rest` past the line and the blank or break that ends it, which belongs to no line.
    const auto take = [&](Line line, std::size_t skipped) {
        rest = rest.subspan(line.letters.size() + skipped);
        return line;
    };
    // The line up to the latest blank. With steps of 1 and a width of 3, "ab cd" overflows at 'c',
    // where the pen reaches 4, so "ab" is taken and "cd" is left.
    std::optional<Line> wholeWords;
    float pen = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const Line soFar{rest.first(i), pen};
        if (rest[i].code == '\n') {
            return take(soFar, 1);
        }
        pen += StepAfter(font, rest, i);
        if (rest[i].code == ' ') {
            wholeWords = soFar;
        } else if (pen > width && i > 0) {
            // Without a blank to go back to, the word is cut before this letter. Since the first
            // letter never overflows, even a box narrower than one letter uses up some text with
            // each line.
            return wholeWords ? take(*wholeWords, 1) : take(soFar, 0);
        }
    }
    return take({rest, pen}, 0);
}

std::vector<Line> BreakIntoLines(Font& font, Letters rest, float width, float lineSpacing) {
    std::vector<Line> lines;
    while (!rest.empty()) {
        Line line = TakeLine(font, rest, width);
        // The largest letter sets the line's height. An empty line, as between two breaks in a
        // row, has no maximum to take and counts as 1.
        const float scale =
            line.letters.empty() ? 1 : std::ranges::max(line.letters, {}, &Letter::scale).scale;
        line.baseline = lines.empty()
                            ? Font::kCapitalHeight * scale
                            : lines.back().baseline + Font::kLineHeight * lineSpacing * scale;
        lines.push_back(line);
    }
    return lines;
}

/// From the top of the capitals to the last baseline, so that a centred label looks centred.
Vec2 ExtentOf(const std::vector<Line>& lines) {
    return lines.empty()
               ? Vec2(0)
               : Vec2(std::ranges::max(lines, {}, &Line::width).width, lines.back().baseline);
}

void PlaceGlyphs(Font& font, const std::vector<Line>& lines, const TextLayout::Options& options,
                 TextLayout& layout) {
    const Rect& box = options.box;
    const float size = options.size * layout.scale;
    // The y axis points up. In a box from 0 to 10, an extent of 4 aligned at 0.5 puts the top at
    // 10 - 6 * 0.5 = 7 and the last baseline at 3.
    const float top = box.max.y - (box.Size().y - layout.extent.y) * (1 - options.alignment.y);
    for (const Line& line : lines) {
        Vec2 pen(box.min.x + (box.Size().x - line.width * size) * options.alignment.x,
                 top - line.baseline * size);
        for (std::size_t i = 0; i < line.letters.size(); ++i) {
            const Letter& letter = line.letters[i];
            if (letter.code > ' ') {
                layout.glyphs.push_back(
                    {letter.code, pen, size * letter.scale, letter.color, letter.alpha});
            }
            // Blanks get no glyph but still move the pen.
            pen.x += StepAfter(font, line.letters, i) * size;
        }
    }
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const Options& options) {
    auto& font = State<Font>();
    // The lines hold spans into this vector, so it has to outlive them.
    const std::vector<Letter> letters = ReadLetters(text, options.readsTags);
    const Vec2 box = options.box.Size();
    // A side of zero sets no limit, so a text can be laid out about a bare point.
    const Vec2 room(box.x > 0 ? box.x : kEndless, box.y > 0 ? box.y : kEndless);

    TextLayout layout;
    std::vector<Line> lines;
    // The scale is tested before it shrinks again, so the last one can end just under the limit:
    // 32 steps of 0.95 give about 0.194.
    for (;; layout.scale *= kShrinkStep) {
        const float size = options.size * layout.scale;
        lines = BreakIntoLines(font, letters, options.wraps ? room.x / size : kEndless,
                               options.lineSpacing);
        layout.extent = ExtentOf(lines) * size;
        const bool fits = layout.extent.x <= room.x && layout.extent.y <= room.y;
        if (fits || !options.shrinks || layout.scale <= kSmallestScale) {
            break;
        }
    }
    layout.lineCount = static_cast<int>(lines.size());
    PlaceGlyphs(font, lines, options, layout);
    return layout;
}

}  // namespace Engine
