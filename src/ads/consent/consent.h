#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "base/event.h"

namespace Pelkor::Services::ExternalServices::GDPR {

/// What a choice is about. The names are the stored keys.
BOOST_DEFINE_ENUM_CLASS(CONSENT_TARGET, ANALYTICS, ADS, COPPA, ALREADY_READ)
/// The numbers are the stored values.
BOOST_DEFINE_ENUM_CLASS(CONSENT_TYPE, UNKNOWN, ACCEPTED, DENIED)

using GDPRConsentChangedDelegate =
    Event<CONSENT_TARGET, CONSENT_TYPE /*oldConsent*/, CONSENT_TYPE /*newConsent*/>;
using GDPRInitializedDelegate = Event<>;
using GDPRPopUpShownDelegate =
    Event<const std::string& /*location*/, bool /*isForced*/, const std::string& /*provider*/>;
using GDPROnPopUpClosedDelegate = Event<>;
using GDPRProviderConsentChangedDelegate = Event<CONSENT_TARGET, CONSENT_TYPE>;

}  // namespace Pelkor::Services::ExternalServices::GDPR
