#pragma once

#include "kits/console/console_command.h"
#include "services/console/pelkor_search_scene_object_view_builder.h"

namespace Pelkor::Services::DevTools::Console {

/// Loads the active scene again, two frames from now. Despite its name it erases nothing.
class EraseDataConsoleCommand final : public Kits::ConsoleCommand {
public:
    static constexpr const char* kPath = "Data/Reset Data";

    void Execute() override;
};

/// Takes every way into the console off the screen, until the next launch or staff login.
class HideConsoleConsoleCommand final : public Kits::ConsoleCommand {
public:
    static constexpr const char* kPath = "Console/Hide Console";

    void Execute() override;
};

/// Opens the inspector.
class PelkorSearchSceneObjectCommand final : public Kits::ConsoleCommand {
public:
    static constexpr const char* kPath = "Pelkor/Inspect Scene Object";

    void Execute() override;

private:
    std::optional<PelkorSearchSceneObjectViewBuilder> _pkrxViewBuilder;
};

}  // namespace Pelkor::Services::DevTools::Console
