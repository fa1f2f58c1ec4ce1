#pragma once

#include <functional>
#include <memory>
#include <string>

#include <boost/describe.hpp>

#include "engine/render/draw_list.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {

/// What `Text` and `WorldText` share: the words and their looks. Lengths are in the owner's units.
class Lettering {
public:
    enum class Align {
        Center,
        Left,
        Right,
        Top,
        Bottom,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight
    };
    BOOST_DESCRIBE_NESTED_ENUM(Align, Center, Left, Right, Top, Bottom, TopLeft, TopRight,
                               BottomLeft, BottomRight)

    std::string text;  ///< UTF-8
    float size = 32;
    Color color;
    Align align = Align::Center;
    float lineSpacing = 1;   ///< times the usual
    bool richText = true;    ///< obeys <size=110%>, <color=#RRGGBB> and <alpha=#66>
    float outlineWidth = 0;  ///< up to a fifth of the size
    Color outlineColor{0, 0, 0};
    Vec2 shadowOffset{0};  ///< no shadow at zero
    Color shadowColor{0, 0, 0, 0.25F};

protected:
    using AddGlyph =
        std::function<void(const std::shared_ptr<const Texture>& atlas, const Rect& rect,
                           const Rect& uv, const DrawList::GlyphStyle& style)>;

    /// Worked out again only when something that it depends on has changed.
    const TextLayout& LayOut(const Rect& box, bool wraps, bool shrinks) const;

    /// Gives the shadow, the outline and the letters, back to front.
    void ForEachGlyph(const TextLayout& layout, const AddGlyph& add) const;

private:
    mutable std::string _laidOutText;
    mutable TextLayout::Options _laidOutOptions;
    mutable TextLayout _layout;

    BOOST_DESCRIBE_CLASS(Lettering, (),
                         (text, size, color, align, lineSpacing, richText, outlineWidth,
                          outlineColor, shadowOffset, shadowColor),
                         (), ())
};

}  // namespace Engine
