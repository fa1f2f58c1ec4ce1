/*
 * Gives no device identifier, only a warning, and passes the storage question and the start-up on
 * to SharedData. The constructor calls Init, so the first use of the instance triggers that
 * start-up.
 */
#include "core/staff/device_identifier_manager.h"

#include "base/log.h"
#include "core/staff/shared_data.h"

namespace Pelkor::Services::ExternalServices::Analytics {

bool DeviceIdentifierManager::CanUseLocalStorage() const {
    return DevTools::SharedData::CanShareData();
}

std::optional<std::string> DeviceIdentifierManager::GetDeviceIdentifier() {
    Log::Warning("The device identifier is not supported on Android or on smurves accounts.");
    return std::nullopt;
}

void DeviceIdentifierManager::Init() {
    DevTools::SharedData::Init();
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
