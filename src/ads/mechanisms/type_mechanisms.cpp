/*
 * Gives the rewarded, interstitial and banner types their provider calls and events, through
 * constant tables of member pointers that the constructors hand to `Bind` by way of
 * `ChoosePointer`. Interstitials and banners add a success report at a clean close. The banner
 * also wraps its display and close calls, and lets waiting requests share one load.
 */
#include "ads/mechanisms/type_mechanisms.h"

#include <utility>

#include "ads/mechanisms/ads_events.h"
#include "ads/providers/i_ads_provider.h"

namespace Pelkor::Services::Monetization::AdType {
namespace {

using Ads::AdLifeEvents;
using Ads::IAdsProvider;

constexpr ProviderSlots kRewardedSlots{&IAdsProvider::LoadRewarded, &IAdsProvider::DisplayRewarded,
                                       &AdLifeEvents::RewardedLoaded, &AdLifeEvents::RewardedClosed,
                                       &AdLifeEvents::RewardedStarted};
constexpr ProviderSlots kInterstitialSlots{
    &IAdsProvider::LoadInterstitial, &IAdsProvider::DisplayInterstitial,
    &AdLifeEvents::InterstitialLoaded, &AdLifeEvents::InterstitialClosed,
    &AdLifeEvents::InterstitialStarted};
constexpr ProviderSlots kBannerSlots{&IAdsProvider::LoadBanner, &IAdsProvider::DisplayBanner,
                                     &AdLifeEvents::BannerLoaded, &AdLifeEvents::BannerHidden,
                                     &AdLifeEvents::BannerShown};

}  // namespace

RewardedTypeMechanism::RewardedTypeMechanism(Ads::IAdsProvider& provider)
    : AdTypeMechanism(AD_TYPE::REWARDED, provider) {
    // Called here because a virtual call made in the base constructor would not reach this
    // override.
    ChoosePointer();
}

void RewardedTypeMechanism::ChoosePointer() {
    Bind(kRewardedSlots);
}

void UnrewardedTypeMechanism::OnAdClosed(const std::string& error) {
    AdTypeMechanism::OnAdClosed(error);
    // A close with an error still gets the base handling above, but reports no success.
    if (error.empty()) {
        ExternalServices::Ads::AdsEvents::SuccessDisplayAd(_selfType, _oldLocation);
    }
}

InterstitialTypeMechanism::InterstitialTypeMechanism(Ads::IAdsProvider& provider)
    : UnrewardedTypeMechanism(AD_TYPE::INTERSTITIAL, provider) {
    ChoosePointer();
}

void InterstitialTypeMechanism::ChoosePointer() {
    Bind(kInterstitialSlots);
}

BannerTypeMechanism::BannerTypeMechanism(Ads::IAdsProvider& provider)
    : UnrewardedTypeMechanism(AD_TYPE::BANNER, provider) {
    ChoosePointer();
}

void BannerTypeMechanism::ChoosePointer() {
    Bind(kBannerSlots);
    // `Bind` has to come first, since this wrapper moves out the display call and puts itself in
    // its place. Ready is set after the display so that the banner still counts as loaded.
    _displayPointer = [this, display = std::move(_displayPointer)] {
        display();
        _isAdReady = true;
    };
    // Hiding waits for the load, so a hide asked for while the banner is loading reaches the
    // provider afterwards.
    _closePointer = [this] { _loadingAd.Then([this] { _providerInstance.HideBanner(); }); };
}

Promise<bool> BannerTypeMechanism::DisplayAd(const std::string& location, bool /*loadingScreen*/) {
    if (!TakeRequest(location)) {
        return _displayAd;
    }
    // With two requests waiting, the first continuation begins the display, and the second,
    // finding it pending, returns the same promise.
    return LoadAd().Then([this](bool hasLoaded) {
        if (!hasLoaded) {
            return NoFill();
        }
        // Several requests may have waited for the one load.
        return _displayAd.IsPending() ? _displayAd : BeginDisplay();
    });
}

}  // namespace Pelkor::Services::Monetization::AdType
