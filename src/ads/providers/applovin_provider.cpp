/*
 * Translates between the ads layer and the mediation kit: load and display calls go to the kit
 * with the configured unit ids, and the kit's callbacks come back as the provider's events. `Init`
 * resolves the configuration, starts the kit and subscribes to it, and the kit's report of its own
 * start then makes the provider ready. A load, like a close, has one event for success and
 * failure, told apart by whether the error is empty.
 */
#include "ads/providers/applovin_provider.h"

#include "ads/mechanisms/ads_config_provider.h"
#include "ads/providers/applovin_max_config.h"
#include "base/log.h"
#include "engine/runtime.h"

namespace Pelkor::Services::Monetization::Ads {
namespace {

using Kits::MediationKit;
using Format = MediationKit::Format;
using ErrorEvent = Event<const std::string&>;

MediationKit& Kit() {
    return State<MediationKit>();
}

// The event is captured by reference, so the provider must live for as long as the kit may raise
// the callback.
void RaiseOn(MediationKit::UnitEvent& callback, const Event<>& event) {
    callback.Subscribe([&event](const std::string& /*unit*/) { event.Raise(); });
}

void RaiseOn(MediationKit::UnitEvent& callback, const ErrorEvent& event) {
    callback.Subscribe([&event](const std::string& /*unit*/) { event.Raise(""); });
}

// The text is never empty, so it always reads as a failure: unit "u1" with code 3 gives "u1 => 3".
void RaiseOn(MediationKit::FailureEvent& callback, const ErrorEvent& event) {
    callback.Subscribe([&event](const std::string& unit, int code) {
        event.Raise(fmt::format("{} => {}", unit, code));
    });
}

// When no ad is ready the kit is not asked to show one, so the close is raised from here, with an
// error, to answer whoever waits for the end of the ad.
void ShowOrClose(Format format, const std::string& unit, const ErrorEvent& closed) {
    if (Kit().IsReady(format, unit)) {
        Kit().Show(format, unit);
    } else {
        closed.Raise(unit + " => No ready");
    }
}

}  // namespace

std::string ApplovinProvider::Name() const {
    return ApplovinMAXConfig::kProviderName;
}

void ApplovinProvider::Init(const AdsManager& manager) {
    SetupConfigurations(manager);
    // Null when the mediation configuration bears another provider's name. The ids then stay
    // empty, and the kit is started all the same.
    if (SpecificConfiguration) {
        ReadConfiguration();
    }
    Kit().Start(Engine::Runtime::Current().Settings().mediation.sdkKey);
    ListenToKit();
}

void ApplovinProvider::ReadConfiguration() {
    // A matching name does not prove the type, so the cast is checked and a mismatch stops the
    // start before the kit is touched.
    _config = std::dynamic_pointer_cast<ApplovinMAXConfig>(SpecificConfiguration);
    if (!_config) {
        throw std::runtime_error("The configuration of " + Name() + " is of another type");
    }
    _rewardedId = _config->AndroidRewardedVideoId();
    _interstitialId = _config->AndroidInterstitialVideoId();
    _bannerId = _config->AndroidBannerId();
    if (_rewardedId.empty() || _interstitialId.empty() || _bannerId.empty()) {
        Log::Warning(
            "Some AppLovin Ads Ids are missing, make sure to fill all the required fields");
    }
}

// Subscriptions add up, so a second call would raise the events twice for one callback.
void ApplovinProvider::ListenToKit() {
    MediationKit& kit = Kit();
    kit.started.Subscribe(std::bind_front(&ApplovinProvider::OnKitStarted, this));

    RaiseOn(kit.interstitial.loaded, InterstitialLoaded);
    RaiseOn(kit.interstitial.failedToLoad, InterstitialLoaded);
    // A failed display is reported as a close with an error, so a request that waits for the close
    // still ends.
    RaiseOn(kit.interstitial.failedToDisplay, InterstitialClosed);
    RaiseOn(kit.interstitial.hidden, InterstitialClosed);
    RaiseOn(kit.interstitial.displayed, InterstitialStarted);

    RaiseOn(kit.rewarded.loaded, RewardedLoaded);
    RaiseOn(kit.rewarded.failedToLoad, RewardedLoaded);
    RaiseOn(kit.rewarded.failedToDisplay, RewardedClosed);
    RaiseOn(kit.rewarded.displayed, RewardedStarted);
    RaiseOn(kit.rewarded.hidden, RewardedClosed);
    RaiseOn(kit.rewardReceived, RewardedRewarded);

    RaiseOn(kit.banner.loaded, BannerLoaded);
    RaiseOn(kit.banner.hidden, BannerHidden);
    RaiseOn(kit.banner.displayed, BannerShown);
    RaiseOn(kit.banner.failedToLoad, BannerLoaded);
}

void ApplovinProvider::OnKitStarted(const MediationKit::Configuration& configuration) {
    // Set before the event is raised, so that a listener asking `IsReady` gets true.
    _isReady = true;
    ProviderInitialized.Raise(true);
    if (_config && _config->DisplayIntegrationHelper()) {
        Kit().ShowDebugger();
    }
    Kit().SetAgeRestricted(false);
    // The stored choice is passed on only here, so `SetUserConsent` has to come before the kit
    // reports its start.
    if (configuration.consentApplies) {
        Kit().SetUserConsent(_userConsent);
    }
}

void ApplovinProvider::LoadInterstitial() {
    Kit().Load(Format::Interstitial, _interstitialId);
}

void ApplovinProvider::LoadRewarded() {
    Kit().Load(Format::Rewarded, _rewardedId);
}

void ApplovinProvider::LoadBanner() {
    // The place is chosen when the banner is created, from the generic configuration that `Init`
    // sets.
    Kit().CreateBanner(_bannerId, GetBannerPosition());
}

void ApplovinProvider::DisplayInterstitial() {
    ShowOrClose(Format::Interstitial, _interstitialId, InterstitialClosed);
}

void ApplovinProvider::DisplayRewarded() {
    ShowOrClose(Format::Rewarded, _rewardedId, RewardedClosed);
}

void ApplovinProvider::DisplayBanner() {
    Kit().ShowBanner(_bannerId);
}

void ApplovinProvider::HideBanner() {
    Kit().HideBanner(_bannerId);
}

MediationKit::BannerPlace ApplovinProvider::GetBannerPosition() const {
    // Any position other than TOP ends up at the bottom centre.
    return GenericConfiguration->BannerPosition() == BannerPosition::TOP
               ? MediationKit::BannerPlace::TopCenter
               : MediationKit::BannerPlace::BottomCenter;
}

}  // namespace Pelkor::Services::Monetization::Ads
