#pragma once

namespace Pelkor::Services::DevTools {

/// The clock of time spent in focus, for the main thread.
class GameTimer {
public:
    /// Real seconds since the start, less those spent out of focus since the first reading.
    static float GetTime();

private:
    static void OnAppFocus(bool hasFocus);
};

}  // namespace Pelkor::Services::DevTools
