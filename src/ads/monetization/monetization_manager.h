#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/monetization/service_container.h"
#include "ads/providers/ads_delegate.h"
#include "base/promise.h"
#include "base/reflection/type_name.h"
#include "base/text/strings.h"
#include "core/singletons/singleton.h"

namespace Pelkor::Services::ExternalServices::GDPR {
class GDPRManager;
}

namespace Pelkor::Services::Monetization {

namespace Ads {
class AdsManager;
}

/// The one object through which the game starts consent, analytics and ads, and asks for ads.
///
/// Until the ads have started, and for good if they failed to, no event is raised and every request
/// is refused: a promise is rejected with the reason, and the other operations log it.
class MonetizationManager : public Tools::Class::Singleton<MonetizationManager>,
                            public Ads::AdLifeEvents {
public:
    /// Throws when there is an instance already.
    MonetizationManager();
    ~MonetizationManager();

    /// Starts consent, which may wait for the player's answer, then analytics, then ads. A step
    /// that fails is logged and the next still runs. Resolves with `IsCorrectlyInit`.
    Promise<bool> Init();

    bool IsCorrectlyInit() const { return IsGdprCorrectlyInit() && IsAdsCorrectlyInit(); }
    bool IsAdsCorrectlyInit() const { return _adsContainer.IsCorrectlyInit(); }
    bool IsGdprCorrectlyInit() const { return _gdprContainer.IsCorrectlyInit(); }

    bool IsRewardedReady() const;
    bool IsInterstitialReady() const;
    bool IsDisplayingBanner() const;

    /// Resolves with whether an ad was shown and closed cleanly, which does not say that it was
    /// watched: only the callback does. `location` names the button or the moment for analytics.
    /// With `loadingScreen`, an ad that is not ready yet is given a moment to load.
    Promise<bool> DisplayRewarded(const std::string& location, std::function<void()> rewardCallback,
                                  bool loadingScreen);
    /// With `conditionalDisplay` it resolves false at once unless `IsConditionalDisplay`.
    Promise<bool> DisplayInterstitial(const std::string& location, bool conditionalDisplay,
                                      bool loadingScreen);
    /// Whether the last ad is long enough ago for an interstitial.
    bool IsConditionalDisplay() const;

    /// Pending for as long as the banner shows.
    Promise<bool> DisplayBanner();
    /// Brings back a banner that `HideBanner` took away.
    Promise<bool> ReDisplayBanner();
    void HideBanner();

    /// Reopens the consent choices, in the European Union.
    void DisplayGDPR(const std::string& location);

    /// Why the service cannot be used; none when it can.
    template <class T>
    static std::optional<std::string> CheckService(const ServiceContainer<T>& container) {
        if (container.IsCorrectlyInit()) {
            return std::nullopt;
        }
        const bool hasFailed = container.CorrectlyInit == ServiceContainer<T>::Progress::Failed;
        return Strings::Replace(Reflection::FullNameOf(typeid(T)), "::", ".") +
               (hasFailed ? "Didn't initialized correctly" : "Not initialized");
    }

    /// After the reward callback of that location has run.
    Ads::AdsDelegate::RewardedRewarded RewardedRewarded;

private:
    Promise<> StartConsent();
    Promise<> StartAnalyticsAndAds();
    void RelayAdEvents();
    Promise<bool> AskAds(const std::function<Promise<bool>(Ads::AdsManager&)>& request) const;

    ServiceContainer<Ads::AdsManager> _adsContainer;
    ServiceContainer<ExternalServices::GDPR::GDPRManager> _gdprContainer;
};

}  // namespace Pelkor::Services::Monetization
