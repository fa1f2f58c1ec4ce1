/*
 * Joins ImGui to the engine. Window events become either a scroll distance or queued steps,
 * BeginFrame feeds ImGui at most one step, and EndFrame passes what ImGui drew to the engine as
 * clipped triangles. The ImGui calls must come between these two, with ScrollByDrag made inside
 * the window that is to scroll. ImGui works in reference units with y down and the engine's side
 * in pixels with y up, so positions are converted on the way in and out.
 */
#include "kits/desktop/imgui_surface.h"

#include <imgui.h>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/text/font.h"
#include "platform/files.h"

namespace Kits {
namespace {

using namespace Engine;
using Platform::Key;

constexpr float kDragThreshold = 10;     ///< reference units
constexpr float kNotch = 100;            ///< reference units that the wheel scrolls
constexpr float kShortestFrame = 1e-4F;  ///< seconds: ImGui refuses a frame of no length
constexpr Vec2 kNowhere{-FLT_MAX};

constexpr std::pair<ImGuiKey, Key> kKeys[] = {{ImGuiKey_Backspace, Key::Backspace},
                                              {ImGuiKey_Delete, Key::Delete},
                                              {ImGuiKey_Enter, Key::Enter},
                                              {ImGuiKey_Escape, Key::Escape},
                                              {ImGuiKey_Tab, Key::Tab},
                                              {ImGuiKey_LeftArrow, Key::Left},
                                              {ImGuiKey_RightArrow, Key::Right},
                                              {ImGuiKey_UpArrow, Key::Up},
                                              {ImGuiKey_DownArrow, Key::Down},
                                              {ImGuiKey_Home, Key::Home},
                                              {ImGuiKey_End, Key::End}};

/// ImGui counts from the upper left corner.
Vec2 FromPixels(Vec2 pixels) {
    return Screen::ToReferenceUnits({pixels.x, static_cast<float>(Screen::Size().y) - pixels.y});
}

// The way back from FromPixels: with two pixels to the unit on a screen 1000 pixels high, y = 50
// becomes 100 pixels from the top and so 900 from the bottom.
Vec2 ToPixels(Vec2 units) {
    const Vec2 pixels = units * Screen::PixelsPerUnit();
    return {pixels.x, static_cast<float>(Screen::Size().y) - pixels.y};
}

DrawList::Point ToPoint(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {ToPixels({vertex.pos.x, vertex.pos.y}),
            {vertex.uv.x, vertex.uv.y},
            {color.x, color.y, color.z, color.w}};
}

void AddCommand(DrawList& list, const ImDrawList& source, const ImDrawCmd& command,
                const std::shared_ptr<const Texture>& atlas) {
    const std::span used(source.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
    // Has to leave before minmax, which needs at least one element.
    if (used.empty()) {
        return;
    }
    // Copies just the stretch of vertices that the command uses and shifts the indices to match:
    // 40, 41 and 43 copy vertices 40 to 43 and become 0, 1 and 3.
    const auto [first, last] = std::ranges::minmax(used);
    std::vector<DrawList::Point> points;
    std::transform(&source.VtxBuffer[first], &source.VtxBuffer[last] + 1,
                   std::back_inserter(points), ToPoint);
    std::vector<std::uint32_t> indices;
    for (const ImDrawIdx index : used) {
        indices.push_back(index - first);
    }
    const ImVec4& clip = command.ClipRect;
    // ImGui gives the left, top, right and bottom edges. Turning y over makes the bottom edge the
    // lower one, so it goes with the left edge in the first corner.
    list.PushClip({ToPixels({clip.x, clip.w}), ToPixels({clip.z, clip.y})});
    list.AddTriangles(points, indices, atlas);
    list.PopClip();
}

}  // namespace

ImGuiSurface::ImGuiSurface() : _context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither reads nor writes a settings file.
    io.IniFilename = nullptr;
    for (const auto& [theirs, ours] : kKeys) {
        // Tells ImGui which entry of KeysDown to read for each of its keys; FeedNextStep writes
        // that array by the same Key values.
        io.KeyMap[theirs] = static_cast<int>(ours);
    }
}

ImGuiSurface::~ImGuiSurface() {
    ImGui::DestroyContext(_context);
}

void ImGuiSurface::Handle(const Platform::WindowEvent& event) {
    if (const auto* pointer = std::get_if<Platform::PointerEvent>(&event)) {
        Touch(*pointer);
    } else if (const auto* wheel = std::get_if<Platform::WheelEvent>(&event)) {
        // A notch of +1 takes 100 units off the scroll, which moves the view towards its top.
        _scroll -= wheel->notches.y * kNotch;
    } else if (const auto* key = std::get_if<Platform::KeyEvent>(&event)) {
        _steps.emplace_back(*key);
    } else if (const auto* text = std::get_if<Platform::TextEvent>(&event)) {
        _steps.emplace_back(*text);
    }
}

// Decides whether a press is a click or a drag. It becomes a drag once it strays more than
// kDragThreshold from where it began, and stays one until the next press. A click is queued only
// on release, so a drag presses nothing.
void ImGuiSurface::Touch(const Platform::PointerEvent& event) {
    using enum Platform::PointerEvent::Phase;
    const Vec2 position = FromPixels(event.position);
    if (event.phase == Down) {
        _press = position;
        _isScrolling = false;
    }
    // Without a press under way, moves and stray releases are ignored.
    if (!_press) {
        return;
    }
    _isScrolling = _isScrolling || glm::distance(*_press, position) > kDragThreshold;
    if (_isScrolling) {
        // Moving _press along makes each event add only its own stretch: from y = 200 to 170 adds
        // 30. Until the threshold is passed _press stays put, so small moves add up and none of
        // the way is lost.
        _scroll += std::exchange(*_press, position).y - position.y;
    }
    if (event.phase == Up) {
        if (!_isScrolling) {
            _steps.insert(_steps.end(), {Click{*_press, true}, Click{*_press, false}});
        }
        _press.reset();
    }
}

void ImGuiSurface::BeginFrame() {
    // The atlas must not change once a frame has begun, so a new pixel scale is dealt with before
    // NewFrame.
    if (_scale != Screen::PixelsPerUnit()) {
        BakeFont();
    }
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 size = Screen::ToReferenceUnits(Screen::Size());
    io.DisplaySize = {size.x, size.y};
    io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
    // While scrolling the pointer is put out of reach, so rows passing under the finger do not
    // light up.
    const Vec2 finger = _isScrolling ? kNowhere : _press.value_or(kNowhere);
    io.MousePos = {finger.x, finger.y};
    // ImGui reads the state of buttons and keys once a frame, so a press and release fed together
    // would cancel out. One step a frame lets it see both.
    if (!_steps.empty()) {
        FeedNextStep();
    }
    ImGui::NewFrame();
}

void ImGuiSurface::FeedNextStep() {
    ImGuiIO& io = ImGui::GetIO();
    const Step& step = _steps.front();
    if (const auto* click = std::get_if<Click>(&step)) {
        // Replaces the position set by BeginFrame, because the finger has usually been lifted by
        // the time its click is fed.
        io.MousePos = {click->position.x, click->position.y};
        io.MouseDown[ImGuiMouseButton_Left] = click->isDown;
    } else if (const auto* key = std::get_if<Platform::KeyEvent>(&step)) {
        io.KeysDown[static_cast<int>(key->key)] = key->isDown;
    } else {
        io.AddInputCharactersUTF8(std::get<Platform::TextEvent>(step).text.c_str());
    }
    _steps.pop_front();
}

void ImGuiSurface::EndFrame(DrawList& list) {
    ImGui::Render();
    const ImDrawData& frame = *ImGui::GetDrawData();
    // The points are already converted to pixels, so no further transform may apply.
    list.SetTransform(Mat4(1));
    for (const ImDrawList* source : std::span(frame.CmdLists, frame.CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            AddCommand(list, *source, command, _atlas);
        }
    }
}

bool ImGuiSurface::ScrollByDrag() {
    if (_scroll == 0) {
        return false;
    }
    // ImGui scrolls by whole units; the rest waits for the next move.
    const float whole = std::trunc(_scroll);
    // Truncation is towards zero: 7.6 scrolls by 7 and keeps 0.6, and -7.6 scrolls by -7 and keeps
    // -0.6. A mere 0.4 moves nothing and returns false.
    _scroll -= whole;
    ImGui::SetScrollY(ImGui::GetScrollY() + whole);
    return whole != 0;
}

void ImGuiSurface::BakeFont() {
    _scale = Screen::PixelsPerUnit();
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    config.OversampleH = config.OversampleV = 2;
    const float lineHeight = kFontSize * Font::kLineHeight;
    // Baked at a whole number of pixels and scaled back to units below. A line of 25 units at 1.5
    // pixels to the unit needs 37.5, is baked at 38 and shown at 25 / 38, so it still measures 25
    // units.
    const float bakedHeight = std::ceil(lineHeight * _scale);
    io.Fonts->Clear();
    io.Fonts->AddFontFromFileTTF((Platform::FontsFolder() / "Lato-Black.ttf").c_str(), bakedHeight,
                                 &config);
    io.FontGlobalScale = lineHeight / bakedHeight;

    // The rows stay in ImGui's order, so its texture coordinates hold as they are.
    unsigned char* opacities = nullptr;
    PixelSize size;
    io.Fonts->GetTexDataAsAlpha8(&opacities, &size.x, &size.y);
    Platform::Image image(size);
    for (Platform::Pixel& pixel : image.Pixels()) {
        // White with the opacity as alpha, so that the colour of the vertices alone tints the
        // letters.
        pixel = {255, 255, 255, *opacities++};
    }
    _atlas = std::make_shared<Texture>(std::move(image));
}

}  // namespace Kits
