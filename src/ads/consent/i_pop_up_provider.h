#pragma once

#include "ads/consent/consent.h"

namespace Pelkor::Services::ExternalServices::GDPR {

/// What puts the consent questions to the player.
class IPopUpProvider {
public:
    virtual ~IPopUpProvider() = default;

    virtual std::string Name() const = 0;

    /// For a player who has never answered. A close always follows.
    virtual void ShowInitPopUp(const std::string& location) = 0;
    /// Straight to the choices.
    virtual void ReShowPopUp(const std::string& location) = 0;
    /// The reminder that something was refused.
    virtual void ShowNotification() = 0;

    GDPRPopUpShownDelegate OnPopUpShown;
    GDPROnPopUpClosedDelegate OnPopUpClosed;
    GDPRProviderConsentChangedDelegate OnProviderChangedConsent;
};

}  // namespace Pelkor::Services::ExternalServices::GDPR
