/*
 * Runs the ads layer: it creates the provider, gives it one mechanism for each type of ad, relays
 * its events and serves the display requests. `Init` must come first, since requests chain on the
 * promise it creates and wait until the provider has answered. Showing and closing are left to the
 * mechanisms, while the manager adds the pacing of interstitials, the banner's remembered state
 * and the pairing of a rewarded ad's close with its reward. The provider's callbacks and the
 * requests meet in shared fields such as `_wasClosed`, `_wasRewarded` and `_lastLocationRewarded`.
 */
#include "ads/mechanisms/ads_manager.h"

#include "ads/consent/gdpr_manager.h"
#include "ads/mechanisms/ads_config_provider.h"
#include "ads/mechanisms/ads_events.h"
#include "ads/mechanisms/banner_background_behaviour.h"
#include "ads/mechanisms/type_mechanisms.h"
#include "ads/providers/i_ads_provider.h"
#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "base/text/strings.h"
#include "core/logging/vantle_log.h"
#include "core/scheduling/game_timer.h"

namespace Pelkor::Services::Monetization::Ads {
namespace {

using AdType::AD_TYPE;
using DevTools::GameTimer;
using ExternalServices::Ads::AdsEvents;
using ExternalServices::Ads::INIT_STATE;

std::string Outcome(const std::string& error = "") {
    return error.empty() ? "success" : "error: " + error;
}

// Finds the provider through the type registry. None is an error; with several, the first one
// listed is used after a warning.
std::unique_ptr<IAdsProvider> CreateProvider() {
    const auto bridges = Reflection::Types().CreatableAs(typeid(IAdsProvider));
    if (bridges.empty()) {
        throw std::runtime_error("YOU HAVE NO PROVIDER BRIDGE IMPORTED");
    }
    if (bridges.size() > 1) {
        Log::Warning(
            "YOU HAVE MORE THAN ONE PROVIDER BRIDGE. Please be sure to clean you project. On "
            "device, the provider that will be used is : {}",
            Strings::Replace(bridges.front()->FullName(), "::", "."));
    }
    return std::unique_ptr<IAdsProvider>(
        static_cast<IAdsProvider*>(bridges.front()->create().release()));
}

}  // namespace

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

// The first call resolves after the preloading that has to be waited for, and a rejection on the
// way is logged instead of passed on. An exception during set-up still reaches the caller
// directly.
Promise<> AdsManager::Init() {
    _adsConfigProvider = &Ads::AdsConfigProvider::Instance();
    CheckConfiguration();
    if (_adsInitPromise) {
        // A repeated call waits for the provider's answer alone, without preloading again. After a
        // failed set-up it gets the same rejection.
        return *_adsInitPromise;
    }
    _adsInitPromise.emplace();
    try {
        DefineProvider();
        BindProviderEvents();
        StartProvider();
    } catch (...) {
        // Left pending, it would keep a second `Init` waiting for ever.
        _adsInitPromise->Reject(std::current_exception());
        _adsInitPromise->Ignore();
        throw;
    }
    return _adsInitPromise->Then([this] { return Preload(); })
        .Catch([](const std::exception_ptr& error) {
            Log::Write(Log::Level::Error, Log::MessageOf(error));
        });
}

void AdsManager::CheckConfiguration() const {
    // The AdMob id is demanded only when there is a mediation configuration; without one, set-up
    // goes on to look for a provider.
    if (!_adsConfigProvider->MediationConfig()) {
        Log::Warning("Didn't find any mediation provider");
    } else if (_adsConfigProvider->AdMobAndroidId().empty()) {
        throw std::runtime_error(
            "ADS CONFIG : NO ADMOB ID FOUND FOR ANDROID. PLEASE SETUP YOUR ADS CONFIG CORRECTLY "
            ":)");
    }
}

void AdsManager::DefineProvider() {
    // Must come before the mechanisms, which keep a reference to the provider.
    _adsProvider = CreateProvider();
    providerMechanisms[AD_TYPE::REWARDED] =
        std::make_unique<AdType::RewardedTypeMechanism>(*_adsProvider);
    providerMechanisms[AD_TYPE::INTERSTITIAL] =
        std::make_unique<AdType::InterstitialTypeMechanism>(*_adsProvider);
    providerMechanisms[AD_TYPE::BANNER] =
        std::make_unique<AdType::BannerTypeMechanism>(*_adsProvider);
}

// The mechanisms have subscribed by now, so each of them hears an event before the manager does.
void AdsManager::BindProviderEvents() {
    IAdsProvider& provider = *_adsProvider;
    // Provider and manager share the `AdLifeEvents` members, so one member pointer names both the
    // source and the target. The subscriber outlives this function and so captures by value;
    // `name` is a view and needs a string literal. The parameter pack covers events with and
    // without an error.
    const auto logAndRelay = [&](std::string_view name, auto event) {
        (provider.*event).Subscribe([this, name, event](const auto&... error) {
            LogMessage(name, Outcome(error...));
            (this->*event).Raise(error...);
        });
    };
    logAndRelay("BannerLoaded", &AdLifeEvents::BannerLoaded);
    logAndRelay("BannerHidden", &AdLifeEvents::BannerHidden);
    logAndRelay("BannerShown", &AdLifeEvents::BannerShown);
    logAndRelay("InterstitialLoaded", &AdLifeEvents::InterstitialLoaded);
    logAndRelay("InterstitialClosed", &AdLifeEvents::InterstitialClosed);
    logAndRelay("InterstitialStarted", &AdLifeEvents::InterstitialStarted);
    logAndRelay("RewardedLoaded", &AdLifeEvents::RewardedLoaded);
    logAndRelay("RewardedStarted", &AdLifeEvents::RewardedStarted);

    provider.InterstitialClosed.Subscribe([this](const std::string& error) {
        if (error.empty()) {
            ResetCounter();
        }
    });
    // These two are not relayed as they come, because the close and the reward may arrive in
    // either order.
    provider.RewardedClosed.Subscribe(std::bind_front(&AdsManager::OnRewardedClosed, this));
    provider.RewardedRewarded.Subscribe(std::bind_front(&AdsManager::OnRewardedRewarded, this));
    provider.ProviderInitialized.Subscribe(
        std::bind_front(&AdsManager::OnProviderInitialized, this));
    // The manager listens to its own event, so the callback runs whichever handler raises it.
    RewardedRewarded.Subscribe(std::bind_front(&AdsManager::DeliverReward, this));
}

// Consent is set before the provider starts, and anything but ACCEPTED counts as refusal. The
// events are already bound, so an answer given during `Init` is heard.
void AdsManager::StartProvider() {
    using namespace ExternalServices::GDPR;
    _adsProvider->SetUserConsent(GDPRManager::Instance().GetUserConsent(CONSENT_TARGET::ADS) ==
                                 CONSENT_TYPE::ACCEPTED);
    AdsEvents::InitializeAdProvider(INIT_STATE::START, _adsProvider->Name());
    _adsProvider->Init(*this);
}

void AdsManager::OnProviderInitialized(bool success) const {
    LogMessage("ProviderInitialized", "success : " + Kits::ToText(success));
    AdsEvents::InitializeAdProvider(success ? INIT_STATE::DONE : INIT_STATE::FAILED,
                                    _adsProvider->Name());
    // Resolves after a failure too, so waiting requests go on to their mechanisms instead of
    // hanging.
    _adsInitPromise->Resolve();
}

Promise<> AdsManager::Preload() const {
    std::vector<Promise<>> awaited;
    const auto preload = [&](AD_TYPE type, PreloadingType preloading) {
        if (preloading == PreloadingType::PRELOADING) {
            Mechanism(type).LoadAd();
        } else if (preloading == PreloadingType::PRELOADING_AND_WAITING) {
            // Drops the load's result: a failed first answer ends the wait just as a success does.
            awaited.push_back(Mechanism(type).LoadAd().Then([] {}));
        }
    };
    preload(AD_TYPE::INTERSTITIAL, _adsConfigProvider->InterstitialPreloadingType());
    preload(AD_TYPE::REWARDED, _adsConfigProvider->RewardedPreloadingType());
    return WhenAll(awaited);
}

// Clears the traces of the previous ad and files the callback under its location, where a newer
// request for the same place replaces it. Throws if `Init` has not created the promise.
Promise<bool> AdsManager::DisplayRewarded(const std::string& location,
                                          std::function<void()> rewardedCallback,
                                          bool loadingScreen) {
    _rewardedCloseEventTime.reset();
    _wasClosed = false;
    _wasRewarded = false;
    _rewardedCallback[location] = std::move(rewardedCallback);
    return _adsInitPromise.value().Then([this, location, loadingScreen] {
        _lastLocationRewarded = location;
        return Mechanism(AD_TYPE::REWARDED).DisplayAd(location, loadingScreen);
    });
}

// Whichever of close and reward comes second raises `RewardedRewarded`. If the close comes first
// and without error, a timer starts that reports the ad as skipped unless the reward arrives in
// time.
void AdsManager::OnRewardedClosed(const std::string& error) {
    LogMessage("RewardedClosed", Outcome(error));
    if (error.empty() && !_wasRewarded) {
        _rewardedCloseEventTime = GameTimer::GetTime();
        _rewardedSkippedSequence = DevTools::Sequence::Run(
            [location = _lastLocationRewarded] {
                AdsEvents::SkippedAd(AD_TYPE::REWARDED, location);
            },
            REWARDED_SKIPPED_TIME);
    }
    _wasClosed = true;
    // The error isn't looked at here: a reward already earned is delivered even if the close
    // reports a failure.
    if (_wasRewarded) {
        RewardedRewarded.Raise(std::string(_lastLocationRewarded));
    }
    RewardedClosed.Raise(error);
}

void AdsManager::OnRewardedRewarded() {
    LogMessage("RewardedRewarded", Outcome());
    _wasRewarded = true;
    // Seconds from a clean close to the reward: closed at 100 and rewarded at 100.5 gives 0.5. It
    // is -1 when no such close came first.
    const float delay =
        _rewardedCloseEventTime ? GameTimer::GetTime() - *_rewardedCloseEventTime : -1;
    AdsEvents::SuccessDisplayAd(AD_TYPE::REWARDED, _lastLocationRewarded,
                                {{"rewardedEventDelay", delay}});
    // A reward after the timer has run out is still delivered, but the skip has been reported by
    // then.
    if (_rewardedSkippedSequence.IsRunning()) {
        _rewardedSkippedSequence.StopNow();
    }
    if (_wasClosed) {
        // Passes a copy, so a subscriber that requests another ad can't change the location under
        // the others.
        RewardedRewarded.Raise(std::string(_lastLocationRewarded));
    }
}

void AdsManager::DeliverReward(const std::string& location) {
    ResetCounter();
    // Takes the entry out before calling it, so it runs once and may file a new callback for the
    // same location. An empty callback is dropped.
    if (const auto entry = _rewardedCallback.extract(location); entry && entry.mapped()) {
        entry.mapped()();
    }
}

Promise<bool> AdsManager::DisplayInterstitial(const std::string& location, bool conditionalDisplay,
                                              bool loadingScreen) {
    return _adsInitPromise.value().Then([this, location, conditionalDisplay, loadingScreen] {
        // Pacing is judged once the provider has answered, not when the request is made. An
        // unconditional request skips the test.
        return conditionalDisplay && !IsConditionalDisplay()
                   ? Promise<bool>::Resolved(false)
                   : Mechanism(AD_TYPE::INTERSTITIAL).DisplayAd(location, loadingScreen);
    });
}

bool AdsManager::IsConditionalDisplay() const {
    // With 30 seconds between ads and the last at 100, 129 is too early and 130 is enough.
    return GameTimer::GetTime() - lastTimeAdsSeen >=
           static_cast<float>(_adsConfigProvider->TimeBetweenAds());
}

// Called after an interstitial closes without error and when a reward is delivered, so a rewarded
// ad also puts off the next paced interstitial.
void AdsManager::ResetCounter() {
    lastTimeAdsSeen = GameTimer::GetTime();
}

Promise<bool> AdsManager::DisplayBanner() {
    return _adsInitPromise.value().Then([this] {
        // Marks the banner as displayed before the outcome is known, so the background doesn't
        // wait for the ad.
        SetDisplayingBanner(true);
        return Mechanism(AD_TYPE::BANNER).DisplayAd("", false);
    });
}

Promise<bool> AdsManager::ReDisplayBanner() {
    return _wasDisplayingBanner ? DisplayBanner() : Promise<bool>::Resolved(false);
}

void AdsManager::HideBanner(bool saveIfWasDisplaying) {
    _adsInitPromise.value().Then([this, saveIfWasDisplaying] {
        // A second saving hide keeps the memory of the first, though nothing is displayed by then;
        // a hide without saving clears it, and `ReDisplayBanner` then does nothing.
        _wasDisplayingBanner = saveIfWasDisplaying && (_displayingBanner || _wasDisplayingBanner);
        SetDisplayingBanner(false);
        Mechanism(AD_TYPE::BANNER).CloseAd();
    });
}

void AdsManager::SetDisplayingBanner(bool isDisplaying) {
    _displayingBanner = isDisplaying;
    // The background is optional; the flag is kept without it.
    if (const BannerBackgroundBehaviour* background = BannerBackgroundBehaviour::Instance()) {
        background->SetActive(isDisplaying);
    }
}

// Needs the provider to exist, as its name opens the message.
void AdsManager::LogMessage(std::string_view method, const std::string& message) const {
    using namespace UI::LogConsole;
    VantleLog::Log(LogSource::Ads,
                   fmt::format("[{}]: {} => {}", _adsProvider->Name(), method, message));
}

}  // namespace Pelkor::Services::Monetization::Ads
