#pragma once

#include <string>

namespace Pelkor::Services::ExternalServices::Analytics {

/// The events of menus and sessions. The first menu change of a launch counts a session.
class CommonEvents {
public:
    /// Closes the menu that was open before.
    static void OpenMenu(const std::string& menu);
    static void CloseMenu(const std::string& menu);

    /// Reports the seconds spent in focus so far.
    static void SessionTimeEvent();

private:
    static void Init();
    static void Save();
    static void Reachability();
    static void SessionCountEvent();
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
