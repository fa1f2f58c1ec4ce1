/*
 * Switches its object on or off once, at creation, by the player's region, and asks the facade to
 * open the consent choices, which it refuses with a log until consent has started.
 */
#include "ads/monetization/privacy_choices_button.h"

#include "ads/consent/gdpr_bridge.h"
#include "ads/monetization/monetization_manager.h"
#include "engine/scene/scene_object.h"

namespace Pelkor::Services::Monetization {

void PrivacyChoicesButton::OnCreate() {
    Owner().SetActive(ExternalServices::GDPR::GDPRBridge::Instance().IsInEurope());
}

void PrivacyChoicesButton::Open() {
    MonetizationManager::Instance().DisplayGDPR(_location);
}

}  // namespace Pelkor::Services::Monetization
