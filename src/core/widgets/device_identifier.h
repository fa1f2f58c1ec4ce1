#pragma once

#include <array>

namespace Pelkor::Tools::UI {

class DeviceIdentifier {
public:
    static constexpr std::array _devicesWithNotch{"iPhone10,3", "iPhone10,6", "iPhone11,8",
                                                  "iPhone11,2", "iPhone11,4", "iPhone12,1",
                                                  "iPhone12,3", "iPhone12,5"};

    /// None of those models runs this build.
    static bool HasNotch() { return false; }
};

}  // namespace Pelkor::Tools::UI
