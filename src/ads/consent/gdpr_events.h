#pragma once

#include "ads/consent/consent.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// The events of consent.
class GDPREvents {
public:
    using CONSENT_TYPE = GDPR::CONSENT_TYPE;

    static void PopUpShow(bool isCustom, const std::string& location);
    /// Also makes the choice a user property.
    static void ConsentChange(GDPR::CONSENT_TARGET target, CONSENT_TYPE value);
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
