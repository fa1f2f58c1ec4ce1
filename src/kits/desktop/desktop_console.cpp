/*
 * Draws the console as one ImGui window over the whole display, with tabs above either the current
 * page or the log. Paint rebuilds the top page at intervals, draws it, and then performs what the
 * buttons queued, since an action such as PopView would otherwise remove the page being drawn. The
 * surface is made by the first paint while the console is open, and events that come before that
 * are dropped.
 */
#include "kits/desktop/desktop_console.h"

#include <imgui.h>

#include "engine/time.h"
#include "kits/desktop/imgui_rows.h"
#include "kits/desktop/imgui_surface.h"

namespace Kits {
namespace {

using namespace ImGuiRows;

constexpr double kRefreshInterval = 0.5;  ///< real seconds
constexpr float kNarrowButton = 84;       ///< reference units

struct LevelLook {
    const char* name;
    Color color;
};

/// In the order of `Log::Level`.
constexpr LevelLook kLevels[] = {{"Info", kPaper}, {"Warnings", kWarning}, {"Errors", kDanger}};

/// The width of each of some buttons that share a row with a narrow one.
float SharedWidth(int count) {
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // Each shared button pays for the gap after it. With 400 units, a spacing of 8 and two
    // buttons, each gets (400 - 84) / 2 - 8 = 150, and 2 * (150 + 8) + 84 fills the row again.
    return (ImGui::GetContentRegionAvail().x - kNarrowButton) / static_cast<float>(count) - spacing;
}

}  // namespace

DesktopConsole::DesktopConsole() = default;
DesktopConsole::~DesktopConsole() = default;

void DesktopConsole::Handle(const Platform::WindowEvent& event) {
    if (IsOpen() && _surface) {
        _surface->Handle(event);
    }
}

void DesktopConsole::Paint(Engine::DrawList& list) {
    if (!IsOpen()) {
        return;
    }
    if (!_surface) {
        _surface = std::make_unique<ImGuiSurface>();
        // The style belongs to the ImGui context, so it can be set only once the surface has made
        // one.
        ApplyStyle();
    }
    // Rows that moved under a finger would take a tap that was meant for others.
    if (Engine::Time::Real() >= _refreshAt && !_surface->IsTouched()) {
        _refreshAt = Engine::Time::Real() + kRefreshInterval;
        TopView().RebuildView();
    }
    _surface->BeginFrame();
    DrawWindow();
    _surface->EndFrame(list);
    // The member is emptied before the first action runs, so an action that queues another does
    // not disturb this loop; the new one waits for the next paint.
    for (auto& action : std::exchange(_actions, {})) {
        Perform(std::move(action));
    }
}

void DesktopConsole::DrawWindow() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    DrawTabs();
    if (ShownTab() == Tab::Log) {
        DrawLog();
    } else {
        DrawPage();
    }
    ImGui::End();
}

void DesktopConsole::DrawTabs() {
    const float width = SharedWidth(2);
    for (const auto& [name, tab] : {std::pair("Console", Tab::Pages), std::pair("Log", Tab::Log)}) {
        if (Switch(name, ShownTab() == tab, width)) {
            _actions.emplace_back([this, tab = tab] { Open(tab); });
        }
        ImGui::SameLine();
    }
    if (ImGui::Button("Close", {kNarrowButton, 0})) {
        _actions.emplace_back([this] { Close(); });
    }
}

void DesktopConsole::DrawPage() {
    const std::string title = TopView().Title();
    // The bottom page gets no Back button, so the last page cannot be popped from here.
    if (ViewCount() > 1) {
        if (ImGui::Button("Back", {kNarrowButton, 0})) {
            _actions.emplace_back([this] { PopView(); });
        }
        ImGui::SameLine();
    }
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(title.c_str());

    // Each page keeps its own scrolling and folding.
    ImGui::BeginChild(fmt::format("{} {}", ViewCount(), title).c_str());
    // Has to come after BeginChild, because scrolling applies to ImGui's current window.
    _surface->ScrollByDrag();
    DrawRows(TopView().View(), _actions);
    ImGui::EndChild();
}

void DesktopConsole::DrawLog() {
    const float width = SharedWidth(std::size(kLevels));
    for (std::size_t level = 0; level < std::size(kLevels); ++level) {
        // ImGui takes a button's identity from what follows "###", so a label can change from
        // "Errors 3" to "Errors 4" between press and release without losing the press.
        const std::string label = fmt::format("{0} {1}###{0}", kLevels[level].name,
                                              Logs().Count(static_cast<Log::Level>(level)));
        _isLevelShown[level] ^= Switch(label.c_str(), _isLevelShown[level], width);
        ImGui::SameLine();
    }
    if (ImGui::Button("Clear", {kNarrowButton, 0})) {
        // This need not wait in the queue: the walk over the lines starts further down.
        Logs().Clear();
    }

    ImGui::BeginChild("Lines");
    const bool isDragged = _surface->ScrollByDrag();
    for (const CapturedLog::Line& line : Logs().Lines()) {
        if (const auto level = static_cast<std::size_t>(line.level); _isLevelShown[level]) {
            LogLine(line.message, kLevels[level].color);
        }
    }
    // New lines are followed only while the view is at its end. The maximum comes from the
    // contents already measured, so lines added since do not count as having scrolled away. During
    // a drag this request would override the finger's.
    if (!isDragged && ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
        ImGui::SetScrollHereY(1);
    }
    ImGui::EndChild();
}

}  // namespace Kits
