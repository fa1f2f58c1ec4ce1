/*
 * Lays out widgets from scene data and checks the resulting frames, line counts and glyphs as
 * numbers, with hardly any drawing. Frames are asked for straight after a change, without playing
 * a frame, so the layout has to be up to date on request. Expected positions are in window pixels
 * from the bottom left, and sizes in the data refer to a design 540 wide and 960 high.
 */
#include "engine/render/draw_list.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/pointer_driver.h"
#include "support/runtime_test.h"

namespace Engine {
namespace {

class LayoutTest : public RuntimeTest {
protected:
    LayoutTest() { Launch(); }
};

TEST_F(LayoutTest, ABackdropFillsAnyWindowWhileTheColumnKeepsItsShape) {
    SceneObject& screen = Spawn(R"(
Canvas: {}
children:
  Backdrop: {}
  Column:
    LayoutRect: {anchor: column}
    children:
      Coins: {LayoutRect: {anchor: top_right, pivot: 1, position: -20, size: [100, 40]}}
)");
    // Coins hangs 20 inside the column's top right corner. At 270 by 800 everything is halved and
    // the column takes the full height, so its top is 800 - 10 = 790. At 3000 by 1920 all is
    // doubled and the column, 1080 wide, ends at x = 2040, which puts the right edge at 2000.
    const std::pair<PixelSize, Rect> cases[] = {{{540, 960}, {{420, 900}, {520, 940}}},
                                                {{270, 800}, {{210, 770}, {260, 790}}},
                                                {{3000, 1920}, {{1800, 1800}, {2000, 1880}}}};
    for (const auto& [size, coins] : cases) {
        Screen::SetSize(size);
        EXPECT_EQ(Canvas::FrameOf(*screen.Find("Backdrop")).Bounds(), (Rect{{0, 0}, size}));
        EXPECT_EQ(Canvas::FrameOf(*screen.Find("Coins")).Bounds(), coins);
    }
}

TEST_F(LayoutTest, AGridCentresItsActiveChildren) {
    SceneObject& grid = Spawn(R"(
Canvas: {}
GridLayout: {cellSize: 100, spacing: 20, constraint: fixed_columns, constraintCount: 2}
children: {A: {}, B: {}, C: {}}
)");
    // Two cells of 100 and a gap of 20 make a block 220 wide and high around (270, 480). C begins
    // the second row at (210, 420).
    EXPECT_EQ(PointerDriver::CenterOf(*grid.Find("C")), Vec2(210, 420));
    grid.Find("B")->SetActive(false);
    // Without B, C moves up into its cell, and the single row is centred at y = 480.
    EXPECT_EQ(PointerDriver::CenterOf(*grid.Find("C")), Vec2(330, 480));
}

TEST_F(LayoutTest, HiddenGroupsAndClippedWidgetsAreNotDrawn) {
    Spawn(R"(
Canvas: {}
Clipper: {}
children:
  Shown: {Image: {}}
  Away: {Image: {}, position: [900, 0, 0]}
  Faded: {WidgetGroup: {opacity: 0}, children: {Label: {Text: {text: Hello}}}}
)");
    DrawList list;
    Canvas::PaintAll(list);
    // One quad for Shown. Away lies beyond the clipped area, and the label's group has no opacity.
    EXPECT_EQ(list.Vertices().size(), 4);
}

TEST_F(LayoutTest, TextWrapsBetweenWordsAndShrinksToFit) {
    Text& label = *Spawn(R"(
Canvas: {}
LayoutRect: {size: [100, 200]}
Text: {size: 30, wrap: true}
)")
                       .GetComponent<Text>();
    // A carriage return with its line feed is one break, not two. The last word is wider than 100
    // by itself, so it is broken inside.
    const std::pair<std::string, int> cases[] = {
        {"", 0}, {"a b", 1}, {"three green words", 3}, {"A\r\nB", 2}, {"WWWWW", 2}};
    for (const auto& [text, lines] : cases) {
        label.text = text;
        EXPECT_EQ(label.Layout().lineCount, lines) << text;
        EXPECT_EQ(label.Layout().scale, 1) << text;
    }
    // The label still holds the five wide letters. Unable to wrap, they are shrunk onto one line
    // that nearly fills the width of 100.
    label.wrap = false;
    EXPECT_EQ(label.Layout().lineCount, 1);
    EXPECT_NEAR(label.Layout().extent.x, 97, 3);
}

TEST_F(LayoutTest, TagsStyleLettersAndAllElseIsText) {
    const auto glyphs = TextLayout::Of("é<size=50%><color=#FF0000>a</size><alpha=#00>b<i>\xC3",
                                       {.size = 10, .readsTags = true})
                            .glyphs;
    std::u32string codes;
    for (const auto& glyph : glyphs) {
        codes += glyph.code;
    }
    // An unknown tag stays as text, and the cut-off UTF-8 byte at the end becomes the replacement
    // character.
    ASSERT_EQ(codes, U"éab<i>\uFFFD");
    EXPECT_EQ(glyphs[1].size, 5);
    // Closing the size tag restores 10, while the colour, never closed, still applies to this
    // letter.
    EXPECT_EQ(glyphs[2].size, 10);
    EXPECT_EQ(glyphs[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(glyphs[2].alpha, 0);
}

}  // namespace
}  // namespace Engine
