/*
 * Turns a tree of view nodes into ImGui items: DrawRows walks the children, and DrawRow picks the
 * control for each and calls DrawRows again for an open category. Most labels are laid out by the
 * engine and painted over an item that ImGui has already placed, so their tags work; category
 * headings and log lines are written by ImGui itself. The tree is only read: what the user does is
 * appended to the actions, for the caller to run once drawing is over.
 */
#include "kits/desktop/imgui_rows.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "base/text/strings.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"
#include "kits/desktop/imgui_surface.h"

namespace Kits::ImGuiRows {
namespace {

using Actions = std::vector<std::function<void()>>;
using Engine::TextLayout;

constexpr Color kBackground{0.07F, 0.09F, 0.18F, 0.96F};
constexpr Color kHeading{0.15F, 0.18F, 0.33F};
constexpr Color kControl{0.22F, 0.27F, 0.47F};
constexpr Color kField{0.03F, 0.04F, 0.1F};
constexpr Color kAccent{0.1F, 0.52F, 0.85F};
constexpr Color kCheck{0.18F, 0.8F, 0.49F};

// Numeric inputs get this share and text inputs the rest: in a row of 400 units, 160 and 240.
constexpr float kInputShare = 0.4F;  ///< of a row's width
constexpr float kLogTextScale = 0.85F;

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// With y up from the top of the text, as the engine lays it out.
TextLayout LayOut(std::string_view text, float width) {
    // The gap between rows sets them apart already, so closing line breaks add nothing.
    return TextLayout::Of(Strings::Trim(text), {.box = {{0, 0}, {width, 0}},
                                                .size = ImGuiSurface::kFontSize,
                                                .alignment = {0, 1},
                                                .wraps = true,
                                                .readsTags = true});
}

/// ImGui has one size and colour to a text, so tagged ones go letter by letter.
void PaintLetters(const TextLayout& layout, ImVec2 corner) {
    const ImFont& font = *ImGui::GetFont();
    ImDrawList& list = *ImGui::GetWindowDrawList();
    for (const TextLayout::Glyph& letter : layout.glyphs) {
        const ImFontGlyph& glyph = *font.FindGlyph(static_cast<ImWchar>(letter.code));
        // The line height wanted for this letter over the height the font was baked at: a letter
        // that needs 20 from a font baked at 40 is drawn at 0.5.
        const float scale = letter.size * Engine::Font::kLineHeight / font.FontSize;
        // Glyph corners count down from the top of the line, while the layout's origins count up.
        // Taking off the ascent measures a corner from the baseline, and the origin's sign is
        // turned; it is rounded so that letters of a line share one whole height.
        const auto place = [&](float x, float y) {
            return ImVec2(corner.x + letter.origin.x + x * scale,
                          corner.y - std::round(letter.origin.y) + (y - font.Ascent) * scale);
        };
        // A letter without a colour of its own is painted in kPaper, and its alpha applies in both
        // cases.
        const Color color = letter.color.value_or(kPaper).WithAlpha(letter.alpha);
        list.AddImage(font.ContainerAtlas->TexID, place(glyph.X0, glyph.Y0),
                      place(glyph.X1, glyph.Y1), {glyph.U0, glyph.V0}, {glyph.U1, glyph.V1},
                      ImGui::GetColorU32(ToImGui(color)));
    }
}

/// Writes on the item just added, from its left and in the middle of its height.
void Inscribe(const TextLayout& layout, float inset) {
    // An item that is scrolled out of view has already taken its space, so skipping the letters
    // does not move the rows below.
    if (ImGui::IsItemVisible()) {
        const ImVec2 corner = ImGui::GetItemRectMin();
        const float margin = (ImGui::GetItemRectSize().y - layout.extent.y) / 2;
        PaintLetters(layout, {corner.x + inset, std::round(corner.y + margin)});
    }
}

void DrawText(const std::string& text, float width, float leastHeight) {
    const TextLayout layout = LayOut(text, width);
    // Dummy only reserves the space. The least height lets a name beside a control be as tall as
    // that control, so Inscribe centres it on the same line.
    ImGui::Dummy(
        {width, std::max(layout.extent.y + ImGui::GetStyle().FramePadding.y, leastHeight)});
    Inscribe(layout, 0);
}

bool DrawButton(const std::string& label, float width) {
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    // The label wraps inside the padding, so a long one makes the button taller instead of
    // spilling over: at a width of 300 with a padding of 12 it has 276.
    const TextLayout layout = LayOut(label, width - 2 * padding.x);
    const float height = std::max(layout.extent.y + 2 * padding.y, ImGui::GetFrameHeight());
    // The text after "##" is not shown. The same identity serves each button because DrawRows has
    // pushed the row's index.
    const bool isPressed = ImGui::Button("##button", {width, height});
    Inscribe(layout, padding.x);
    return isPressed;
}

/// Leaves room on the right for a control.
void DrawName(const std::string& name, float width, float controlWidth) {
    // With a row of 400, a control of 160 and a gap of 8, the name gets 232. The control must be
    // the next item added, since SameLine and SetNextItemWidth both act on that one alone.
    DrawText(name, width - controlWidth - ImGui::GetStyle().ItemSpacing.x, ImGui::GetFrameHeight());
    ImGui::SameLine();
    ImGui::SetNextItemWidth(controlWidth);
}

void DrawRow(const ViewNode& row, Actions& actions) {
    const float width = ImGui::GetContentRegionAvail().x;
    switch (row.kind) {
        case ViewNode::Kind::Category:
            // `isOn` counts only when ImGui first meets the heading. After that ImGui remembers
            // the fold under the label and the row's index, so it survives the page being rebuilt.
            if (ImGui::CollapsingHeader(row.label.c_str(),
                                        row.isOn ? ImGuiTreeNodeFlags_DefaultOpen : 0)) {
                ImGui::Indent();
                DrawRows(row, actions);
                ImGui::Unindent();
            }
            break;
        case ViewNode::Kind::Text:
            DrawText(row.label, width, 0);
            break;
        case ViewNode::Kind::Button:
            if (DrawButton(row.label, width)) {
                // The callback is copied, so the action still works after the page and its rows
                // have been replaced.
                actions.push_back(row.onPress);
            }
            break;
        case ViewNode::Kind::Checkbox:
            DrawName(row.label, width, ImGui::GetFrameHeight());
            // ImGui flips a local copy. The row keeps its old state until the page is rebuilt, and
            // onPress already carries the new value.
            if (bool isOn = row.isOn; ImGui::Checkbox("##checkbox", &isOn)) {
                actions.push_back(row.onPress);
            }
            break;
        case ViewNode::Kind::Input:
        case ViewNode::Kind::NumericInput:
            DrawName(row.label, width,
                     width * (row.kind == ViewNode::Kind::Input ? 1 - kInputShare : kInputShare));
            // ImGui edits a local copy and holds its own buffer while the field is active, so a
            // rebuild does not undo what is being typed.
            if (std::string text = row.text;
                ImGui::InputText("##input", &text, ImGuiInputTextFlags_AutoSelectAll)) {
                // The text is bound by value, because the local one ends with this block.
                actions.emplace_back(std::bind_front(row.onEdit, text));
            }
            break;
    }
}

}  // namespace

// Needs a current ImGui context. A control is as tall as its font plus twice the vertical frame
// padding, so 12 here adds 24 units to the letters.
void ApplyStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {12, 12};
    style.FramePadding = {12, 12};
    style.ItemSpacing = {8, 6};
    style.IndentSpacing = 12;
    style.FrameRounding = 10;
    style.FrameBorderSize = 1;
    style.ScrollbarSize = 10;
    style.WindowBorderSize = 0;

    const auto paint = [&](Color color, std::initializer_list<ImGuiCol> parts) {
        for (const ImGuiCol part : parts) {
            style.Colors[part] = ToImGui(color);
        }
    };
    paint(kPaper, {ImGuiCol_Text});
    paint(kBackground, {ImGuiCol_WindowBg});
    paint(kHeading, {ImGuiCol_Header, ImGuiCol_Separator});
    paint(kControl, {ImGuiCol_Button, ImGuiCol_Border, ImGuiCol_ScrollbarGrab});
    paint(kField, {ImGuiCol_FrameBg});
    // With no alpha the scrollbar's track vanishes and just the grab is seen.
    paint(kField.WithAlpha(0), {ImGuiCol_ScrollbarBg});
    paint(kCheck, {ImGuiCol_CheckMark});
    paint(kAccent, {ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive, ImGuiCol_HeaderHovered,
                    ImGuiCol_HeaderActive, ImGuiCol_TextSelectedBg});
}

bool Switch(const char* label, bool isOn, float width) {
    // Push and pop must stay paired around the button, or the colour would leak into the items
    // after it.
    ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(isOn ? kAccent : kHeading));
    const bool isPressed = ImGui::Button(label, {width, 0});
    ImGui::PopStyleColor();
    return isPressed;
}

void LogLine(const std::string& message, Color color) {
    // The scale stays with the current window and is not set back here, so whatever is drawn there
    // afterwards has it too.
    ImGui::SetWindowFontScale(kLogTextScale);
    ImGui::PushTextWrapPos();
    // Passed through "%s" so that a percent sign in the message is not read as a format.
    ImGui::TextColored(ToImGui(color), "%s", message.c_str());
    ImGui::PopTextWrapPos();
    ImGui::Separator();
}

void DrawRows(const ViewNode& parent, Actions& actions) {
    for (int index = 0; const ViewNode& row : parent.children) {
        // The index keeps rows with equal labels apart. ImGui's memory of a row therefore goes
        // with its position among its siblings.
        ImGui::PushID(index++);
        DrawRow(row, actions);
        ImGui::PopID();
    }
}

}  // namespace Kits::ImGuiRows
