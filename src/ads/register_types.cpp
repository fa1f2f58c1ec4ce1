/*
 * Registers the ad, consent and rating classes of this module with the reflection system, in one
 * function that takes no input and keeps no state of its own.
 */
#include "ads/register_types.h"

#include "ads/consent/consent_pages.h"
#include "ads/consent/gdpr_config.h"
#include "ads/consent/url_link_behaviour.h"
#include "ads/mechanisms/ads_config_provider.h"
#include "ads/mechanisms/banner_background_behaviour.h"
#include "ads/monetization/privacy_choices_button.h"
#include "ads/monetization/rewarded_button_lock.h"
#include "ads/providers/applovin_max_config.h"
#include "ads/providers/applovin_provider.h"
#include "ads/rating/android_rate_us_pop_up.h"
#include "base/reflection/register.h"

namespace Ads {

using namespace Pelkor::Services;
using namespace Pelkor::Services::ExternalServices::GDPR;
using namespace Pelkor::Services::Monetization::Ads;
using Reflection::Register;

void RegisterTypes() {
    // These names are found through the using directives above.
    Register<AdsConfigProvider, ApplovinMAXConfig, ApplovinProvider, BannerBackgroundBehaviour>();
    Register<GDPRConfig, PelkorGDPRPopUp, GDPRPopUpPage, GDPRFirstPage, GDPRFirstSurePage,
             GDPRChooseConsentPage, ToggleButton, URLLinkBehaviour, PrivacyPolicyLink>();
    // These lie outside the namespaces opened above, so they are qualified; Monetization and
    // MetaGame are themselves found through Pelkor::Services. AndroidRateUsPopUp describes its
    // callback method along with its fields.
    Register<Monetization::PrivacyChoicesButton, Pelkor::Tools::UI::RewardedButtonLock,
             MetaGame::Rating::AndroidRateUsPopUp>();
}

}  // namespace Ads
