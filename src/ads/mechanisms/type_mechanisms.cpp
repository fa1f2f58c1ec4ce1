#include "ads/mechanisms/type_mechanisms.h"

#include "ads/mechanisms/ads_events.h"
#include "ads/providers/i_ads_provider.h"

namespace Pelkor::Services::Monetization::AdType {

RewardedTypeMechanism::RewardedTypeMechanism(Ads::IAdsProvider& provider)
    : AdTypeMechanism(AD_TYPE::REWARDED, provider) {
    ChoosePointer();
}

void RewardedTypeMechanism::ChoosePointer() {
    Ads::IAdsProvider& provider = _providerInstance;
    _loadingPointer = [&provider] { provider.LoadRewarded(); };
    _displayPointer = [&provider] { provider.DisplayRewarded(); };
    Listen(provider.RewardedLoaded, provider.RewardedClosed, provider.RewardedStarted);
}

void UnrewardedTypeMechanism::OnAdClosed(const std::string& error) {
    AdTypeMechanism::OnAdClosed(error);
    if (error.empty()) {
        ExternalServices::Ads::AdsEvents::SuccessDisplayAd(_selfType, _oldLocation);
    }
}

InterstitialTypeMechanism::InterstitialTypeMechanism(Ads::IAdsProvider& provider)
    : UnrewardedTypeMechanism(AD_TYPE::INTERSTITIAL, provider) {
    ChoosePointer();
}

void InterstitialTypeMechanism::ChoosePointer() {
    Ads::IAdsProvider& provider = _providerInstance;
    _loadingPointer = [&provider] { provider.LoadInterstitial(); };
    _displayPointer = [&provider] { provider.DisplayInterstitial(); };
    Listen(provider.InterstitialLoaded, provider.InterstitialClosed, provider.InterstitialStarted);
}

BannerTypeMechanism::BannerTypeMechanism(Ads::IAdsProvider& provider)
    : UnrewardedTypeMechanism(AD_TYPE::BANNER, provider) {
    ChoosePointer();
}

void BannerTypeMechanism::ChoosePointer() {
    Ads::IAdsProvider& provider = _providerInstance;
    _loadingPointer = [&provider] { provider.LoadBanner(); };
    _displayPointer = [this] {
        _providerInstance.DisplayBanner();
        _isAdReady = true;
    };
    _closePointer = [this] { _loadingAd.Then([this] { _providerInstance.HideBanner(); }); };
    Listen(provider.BannerLoaded, provider.BannerHidden, provider.BannerShown);
}

Promise<bool> BannerTypeMechanism::DisplayAd(const std::string& location, bool /*loadingScreen*/) {
    if (!TakeRequest(location)) {
        return _displayAd;
    }
    return LoadAd().Then([this](bool hasLoaded) {
        if (!hasLoaded) {
            return NoFill();
        }
        // Several requests may have waited for the one load.
        return _displayAd.IsPending() ? _displayAd : BeginDisplay();
    });
}

}  // namespace Pelkor::Services::Monetization::AdType
