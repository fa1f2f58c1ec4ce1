#pragma once

#include "kits/geolocation_kit.h"

namespace Kits {

/// Answers from the device's facts: its settings, else its time zone or its locale.
class DesktopGeolocation final : public GeolocationKit {
public:
    bool IsInEurope() const override;
    std::string GetIsoCode() const override;
    std::string GetTimeZone() const override;
};

}  // namespace Kits
