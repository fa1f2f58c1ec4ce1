/*
 * Classifies the device once by comparing the screen's diagonal in pixels with 6.5 inches at its
 * density, then answers from shared state.
 */
#include "core/widgets/device_detector.h"

#include "engine/runtime.h"
#include "engine/screen.h"

namespace Pelkor::Tools {

DeviceDetector::DEVICE_TYPE DeviceDetector::GetAndroidDeviceType() {
    constexpr float kLargestPhone = 6.5F;  // inches
    auto& activeDevice = State<DEVICE_TYPE>();
    if (activeDevice == DEVICE_TYPE::UNKNOWN) {
        const float diagonalPixels = glm::length(Vec2(Engine::Screen::Size()));
        // At 400 dots per inch the limit is 2600 pixels, and a longer diagonal means a tablet.
        const bool isTablet =
            diagonalPixels > kLargestPhone * Engine::Runtime::Current().Device().dotsPerInch;
        activeDevice = isTablet ? DEVICE_TYPE::TABLET : DEVICE_TYPE::PHONE;
    }
    return activeDevice;
}

}  // namespace Pelkor::Tools
