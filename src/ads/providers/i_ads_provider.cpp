/*
 * Hands a provider its configurations from the ads manager and keeps its mechanisms by ad type.
 */
#include "ads/providers/i_ads_provider.h"

#include "ads/mechanisms/ads_config_provider.h"
#include "ads/mechanisms/ads_manager.h"
#include "base/log.h"
#include "base/text/strings.h"

namespace Pelkor::Services::Monetization::Ads {

void IAdsProvider::SetupConfigurations(const AdsManager& manager) {
    // Held as a plain pointer, so the configuration must outlive the provider's use of it.
    GenericConfiguration = &manager.AdsConfigProvider();
    const std::shared_ptr<AdsConfigTemplate>& mediation = GenericConfiguration->MediationConfig();
    if (!mediation) {
        throw std::runtime_error(Name() + " cannot start without a mediation configuration");
    }
    // Case is ignored, so "applovinmax" matches "AppLovinMAX". A mismatch only warns.
    if (Strings::ToLower(mediation->Name()) == Strings::ToLower(Name())) {
        SpecificConfiguration = mediation;
    } else {
        Log::Warning("Couldn't retrieve configuration for {}", Name());
    }
}

void IAdsProvider::RegisterMechanism(AdType::AdTypeMechanism& mechanism) {
    // The first mechanism of a type stays and a later one is ignored. The pointer does not own it.
    _mechanisms.try_emplace(mechanism.Type(), &mechanism);
}

}  // namespace Pelkor::Services::Monetization::Ads
