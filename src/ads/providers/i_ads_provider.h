#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/mechanisms/ad_type.h"
#include "ads/providers/ads_delegate.h"
#include "base/object.h"

namespace Pelkor::Services::Monetization::AdType {
class AdTypeMechanism;
}

namespace Pelkor::Services::Monetization::Ads {

class AdsConfigProvider;
class AdsConfigTemplate;
class AdsManager;

/// The bridge to one mediation service. The ads manager uses the first that is registered. Every
/// operation answers through the events, on the main thread.
class IAdsProvider : public Object, public AdLifeEvents {
public:
    virtual std::string Name() const = 0;
    virtual bool IsReady() const = 0;

    virtual void Init(const AdsManager& manager) = 0;
    /// Counts only until the provider has started.
    virtual void SetUserConsent(bool consent) = 0;

    virtual void LoadInterstitial() = 0;
    virtual void LoadRewarded() = 0;
    virtual void LoadBanner() = 0;
    virtual void DisplayInterstitial() = 0;
    virtual void DisplayRewarded() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    /// Throws when the manager has no mediation configuration.
    void SetupConfigurations(const AdsManager& manager);
    /// The first of each type is kept.
    void RegisterMechanism(AdType::AdTypeMechanism& mechanism);

    AdsDelegate::ProviderInitialized ProviderInitialized;
    Event<> RewardedRewarded;

protected:
    const AdsConfigProvider* GenericConfiguration = nullptr;
    std::shared_ptr<AdsConfigTemplate> SpecificConfiguration;  ///< null unless the names match
    std::map<AdType::AD_TYPE, AdType::AdTypeMechanism*> _mechanisms;

    BOOST_DESCRIBE_CLASS(IAdsProvider, (Object), (), (), ())
};

}  // namespace Pelkor::Services::Monetization::Ads
