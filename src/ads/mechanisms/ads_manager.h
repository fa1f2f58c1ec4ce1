#pragma once

#include <map>
#include <memory>

#include "ads/mechanisms/ad_type_mechanism.h"

namespace Pelkor::Services::Monetization::Ads {

class AdsConfigProvider;

/// The ads layer behind the monetization facade, whichever the provider: it starts the provider,
/// paces interstitials, keeps the banner's state and decides when a reward is due. Requests come
/// after `Init`, and wait for the provider's start.
class AdsManager : public AdLifeEvents {
public:
    static constexpr float REWARDED_SKIPPED_TIME = 5;  ///< game seconds from a close to "skipped"

    AdsManager();
    ~AdsManager();

    /// Resolves once the provider has started and the awaited preloads have answered. Throws when
    /// there is no provider, or its configuration is wanting.
    Promise<> Init();

    /// The callback runs once both the reward and the close have come, in either order.
    Promise<bool> DisplayRewarded(const std::string& location,
                                  std::function<void()> rewardedCallback, bool loadingScreen);
    Promise<bool> DisplayInterstitial(const std::string& location, bool conditionalDisplay,
                                      bool loadingScreen);

    Promise<bool> DisplayBanner();
    Promise<bool> ReDisplayBanner();
    void HideBanner(bool saveIfWasDisplaying);

    /// Whether the launch, and the last ad, are long enough ago for an interstitial.
    bool IsConditionalDisplay() const;
    void ResetCounter();

    bool IsRewardedReady() const { return Mechanism(AdType::AD_TYPE::REWARDED).IsAdReady(); }
    bool IsInterstitialReady() const {
        return Mechanism(AdType::AD_TYPE::INTERSTITIAL).IsAdReady();
    }
    bool IsDisplayingBanner() const { return _displayingBanner; }
    const Ads::AdsConfigProvider& AdsConfigProvider() const { return *_adsConfigProvider; }

    AdsDelegate::RewardedRewarded RewardedRewarded;

private:
    AdType::AdTypeMechanism& Mechanism(AdType::AD_TYPE type) const {
        return *providerMechanisms.at(type);
    }

    void CheckConfiguration() const;
    void DefineProvider();
    void BindProviderEvents();
    void StartProvider();
    Promise<> Preload() const;
    void SetDisplayingBanner(bool isDisplaying);

    void OnProviderInitialized(bool success) const;
    void OnRewardedClosed(const std::string& error);
    void OnRewardedRewarded();
    void DeliverReward(const std::string& location);
    void LogMessage(std::string_view method, const std::string& message) const;

    const Ads::AdsConfigProvider* _adsConfigProvider = nullptr;
    std::unique_ptr<IAdsProvider> _adsProvider;
    std::map<AdType::AD_TYPE, std::unique_ptr<AdType::AdTypeMechanism>> providerMechanisms;
    std::optional<Promise<>> _adsInitPromise;
    float lastTimeAdsSeen = 0;  ///< seconds in focus

    bool _displayingBanner = false;
    bool _wasDisplayingBanner = false;

    std::string _lastLocationRewarded;
    std::map<std::string, std::function<void()>> _rewardedCallback;  ///< by location
    DevTools::Sequence _rewardedSkippedSequence;
    std::optional<float> _rewardedCloseEventTime;  ///< of a clean close that came before its reward
    bool _wasClosed = false;
    bool _wasRewarded = false;
};

}  // namespace Pelkor::Services::Monetization::Ads
