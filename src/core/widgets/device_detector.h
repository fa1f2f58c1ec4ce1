#pragma once

namespace Pelkor::Tools {

/// Tells phones from tablets by the screen's diagonal, as it was at the first asking. A screen of
/// unknown density counts as a tablet.
class DeviceDetector {
public:
    enum class DEVICE_TYPE { UNKNOWN, PHONE, TABLET, EDITOR };

    static DEVICE_TYPE GetDeviceType() { return GetAndroidDeviceType(); }
    static DEVICE_TYPE GetDeviceTypeWithoutEditor() { return GetAndroidDeviceType(); }
    static DEVICE_TYPE GetAndroidDeviceType();
};

}  // namespace Pelkor::Tools
