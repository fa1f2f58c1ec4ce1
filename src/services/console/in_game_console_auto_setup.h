#pragma once

namespace Pelkor::Services::DevTools::Console {

/// Puts the console into the application, so that no scene has to.
class InGameConsoleAutoSetup {
public:
    /// The hook before the first scene: adds the maker's commands, and keeps the log for staff.
    static void Prepare();

    /// The hook after it: places the staff gate with its widgets, to outlive every scene.
    static void PlaceWidgets();

    /// Switches the log button and the frame counter off, a frame from now.
    static void HideAllConsoleRelatedStuff();
};

}  // namespace Pelkor::Services::DevTools::Console
