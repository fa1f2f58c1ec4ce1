/*
 * Answers where the player is: with fixed values in the editor bridge, and from the geolocation
 * kit in the one that `GDPRBridge` inherits.
 */
#include "ads/consent/gdpr_bridge.h"

#include "base/log.h"
#include "kits/geolocation_kit.h"

namespace Pelkor::Services::ExternalServices::GDPR {

bool EditorGDPRBridge::IsInEurope() const {
    Log::Info("[Editor] : Maybe in Europe");
    return true;
}

std::string EditorGDPRBridge::GetIsoCode() const {
    Log::Info("[Editor] IsoCode : Don't know bro");
    return "EDITOR";
}

std::string EditorGDPRBridge::GetTimeZone() const {
    Log::Info("[Editor] TimeZone : Don't know bro");
    return "EDITOR";
}

bool AndroidGDPRBridge::IsInEurope() const {
    // Nothing is kept here, so if the kit's answer changes, `UserData::GetConsent` changes with it
    // at the next call.
    return State<Kits::GeolocationKit>().IsInEurope();
}

std::string AndroidGDPRBridge::GetIsoCode() const {
    return State<Kits::GeolocationKit>().GetIsoCode();
}

std::string AndroidGDPRBridge::GetTimeZone() const {
    return State<Kits::GeolocationKit>().GetTimeZone();
}

}  // namespace Pelkor::Services::ExternalServices::GDPR
