#pragma once

#include "kits/console/console_kit.h"

namespace Kits {

class ImGuiSurface;

/// The console's window, on Dear ImGui, which is not started until the window is first opened.
class DesktopConsole final : public ConsoleKit {
public:
    DesktopConsole();
    ~DesktopConsole() override;

    void Handle(const Platform::WindowEvent& event) override;
    void Paint(Engine::DrawList& list) override;

private:
    void DrawWindow();
    void DrawTabs();
    void DrawPage();
    void DrawLog();

    std::unique_ptr<ImGuiSurface> _surface;

    /// What the user asked for in this frame: it waits until nothing is walking the page.
    std::vector<std::function<void()>> _actions;
    double _refreshAt = 0;  ///< real seconds
    std::array<bool, 3> _isLevelShown{true, true, true};
};

}  // namespace Kits
