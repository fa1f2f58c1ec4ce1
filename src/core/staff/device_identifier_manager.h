#pragma once

#include <optional>
#include <string>

#include "core/singletons/singleton.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// An identifier shared between the maker's applications, which this platform cannot give.
class DeviceIdentifierManager : public Tools::Class::Singleton<DeviceIdentifierManager> {
public:
    DeviceIdentifierManager() { Init(); }

    bool CanUseLocalStorage() const;
    static bool CanUseDeviceIdentifier() { return false; }

    /// Warns, and gives none.
    static std::optional<std::string> GetDeviceIdentifier();

private:
    static void Init();

    std::optional<std::string> _pelkorDeviceId;
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
