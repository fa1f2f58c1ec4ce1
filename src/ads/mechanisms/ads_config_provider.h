#pragma once

#include "ads/mechanisms/ads_config_template.h"
#include "engine/assets/template.h"

namespace Pelkor::Services::Monetization::Ads {

/// With `PRELOADING_AND_WAITING` the start-up waits for the first load to answer.
BOOST_DEFINE_ENUM_CLASS(PreloadingType, NO_PRELOADING, PRELOADING_AND_WAITING, PRELOADING)
BOOST_DEFINE_ENUM_CLASS(BannerPosition, BOTTOM, TOP)

/// The configuration of the ads layer, whichever the provider.
class AdsConfigProvider : public Engine::Asset {
public:
    static constexpr const char* fileName = "AdsConfig";
    static constexpr const char* filePath = "Ads";

    /// The packaged asset, or the defaults when there is none.
    static AdsConfigProvider& Instance();

    /// Picks the configuration of the one installed provider.
    void SetupConfiguration();

    /// Seconds in focus from the launch, or from the last ad, to the next paced interstitial.
    int TimeBetweenAds() const { return timeBetweenAds; }
    const Engine::Template<>& LoadingScreenAsset() const { return loadingScreenAsset; }
    Ads::BannerPosition BannerPosition() const { return bannerPosition; }
    PreloadingType RewardedPreloadingType() const { return rewardedPreloadingType; }
    PreloadingType InterstitialPreloadingType() const { return interstitialPreloadingType; }
    const std::string& AdMobAndroidId() const { return adMobAndroidId; }
    /// Null unless exactly one provider is installed.
    const std::shared_ptr<AdsConfigTemplate>& MediationConfig() const { return mediationConfig; }

    // Carried for other platforms and tools.
    const std::string& AdMobIOSId() const { return adMobIOSId; }
    bool RewardedAvailable() const { return rewardedAvailable; }
    bool InterstitialAvailable() const { return interstitialAvailable; }
    bool AdFinishesWithSuccess() const { return adFinishesWithSuccess; }
    float LoadingTime() const { return loadingTime; }
    float DisplayTime() const { return displayTime; }

private:
    int timeBetweenAds = 30;
    Engine::Template<> loadingScreenAsset;
    Ads::BannerPosition bannerPosition = Ads::BannerPosition::BOTTOM;
    PreloadingType rewardedPreloadingType = PreloadingType::PRELOADING;
    PreloadingType interstitialPreloadingType = PreloadingType::PRELOADING;
    std::string adMobIOSId;
    std::string adMobAndroidId;
    bool rewardedAvailable = true;
    bool interstitialAvailable = true;
    bool adFinishesWithSuccess = true;
    float loadingTime = 1;
    float displayTime = 3;
    std::shared_ptr<AdsConfigTemplate> mediationConfig;

    BOOST_DESCRIBE_CLASS(AdsConfigProvider, (Asset), (), (),
                         (timeBetweenAds, loadingScreenAsset, bannerPosition,
                          rewardedPreloadingType, interstitialPreloadingType, adMobIOSId,
                          adMobAndroidId, rewardedAvailable, interstitialAvailable,
                          adFinishesWithSuccess, loadingTime, displayTime, mediationConfig))
};

}  // namespace Pelkor::Services::Monetization::Ads
