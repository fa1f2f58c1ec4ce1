/*
 * Adapts the mediation kit to the provider interface, keeping readiness, the consent choice and
 * the unit ids between calls. `Init` has to come before a load or a display, since it fills the
 * ids and starts the kit.
 */
#pragma once

#include "ads/providers/i_ads_provider.h"
#include "kits/mediation_kit.h"

namespace Pelkor::Services::Monetization::Ads {

// A declaration is enough here, as a `std::shared_ptr` member does not need the complete type.
class ApplovinMAXConfig;

/// The bridge over the mediation kit.
class ApplovinProvider final : public IAdsProvider {
public:
    std::string Name() const override;
    bool IsReady() const override { return _isReady; }

    void Init(const AdsManager& manager) override;
    // Only stores the choice; the kit is given it once it has started, and only if it says that
    // consent applies.
    void SetUserConsent(bool consent) override { _userConsent = consent; }

    void LoadInterstitial() override;
    void LoadRewarded() override;
    void LoadBanner() override;
    void DisplayInterstitial() override;
    void DisplayRewarded() override;
    void DisplayBanner() override;
    void HideBanner() override;

    Kits::MediationKit::BannerPlace GetBannerPosition() const;

private:
    void ReadConfiguration();
    void ListenToKit();
    void OnKitStarted(const Kits::MediationKit::Configuration& configuration);

    bool _userConsent = false;
    bool _isReady = false;
    std::shared_ptr<ApplovinMAXConfig> _config;
    std::string _rewardedId;
    std::string _interstitialId;
    std::string _bannerId;

    BOOST_DESCRIBE_CLASS(ApplovinProvider, (IAdsProvider), (), (), ())
};

}  // namespace Pelkor::Services::Monetization::Ads
