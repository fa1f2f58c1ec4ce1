/*
 * Loads and shows ads of one type through a provider, with one promise for the load and one for
 * the display. `Bind` must run before either, since it sets the calls to the provider and
 * subscribes to its answers. `LoadAd` starts a load; `OnAdLoaded` settles it and hands a failure
 * to the back-off, which tries again through `RetryLoad`. `DisplayAd` uses up a ready ad, or waits
 * for one behind the loading screen. `OnAdClosed` settles the display, after which the next load
 * begins.
 */
#include "ads/mechanisms/ad_type_mechanism.h"

#include "ads/mechanisms/ads_config_provider.h"
#include "ads/mechanisms/ads_events.h"
#include "ads/providers/i_ads_provider.h"
#include "base/log.h"
#include "core/scheduling/game_timer.h"

namespace Pelkor::Services::Monetization::AdType {
namespace {

using DevTools::GameTimer;
using DevTools::Sequence;
using ExternalServices::Ads::AdsEvents;

constexpr float kFirstRetryDelay = 0.5F;  ///< game seconds
constexpr float kRetryDelayFactor = 2;
constexpr int kMostLoadAttempts = 6;
constexpr float kGracePeriod = 2;  ///< real seconds

const Engine::Template<>& LoadingScreen() {
    return Ads::AdsConfigProvider::Instance().LoadingScreenAsset();
}

}  // namespace

AdTypeMechanism::AdTypeMechanism(AD_TYPE type, Ads::IAdsProvider& provider)
    : _selfType(type),
      _providerInstance(provider),
      _loadingBackOff([this](int index) { RetryLoad(index); }, kFirstRetryDelay, kRetryDelayFactor,
                      kMostLoadAttempts) {
    provider.RegisterMechanism(*this);
}

void AdTypeMechanism::Bind(const ProviderSlots& slots) {
    Ads::IAdsProvider& provider = _providerInstance;
    _loadingPointer = [&provider, load = slots.load] { (provider.*load)(); };
    _displayPointer = [&provider, display = slots.display] { (provider.*display)(); };
    (provider.*slots.loaded).Subscribe([this](const std::string& error) { OnAdLoaded(error); });
    (provider.*slots.closed).Subscribe([this](const std::string& error) { OnAdClosed(error); });
    (provider.*slots.shown).Subscribe([this] { OnAdShown(); });
}

Promise<bool> AdTypeMechanism::LoadAd() {
    if (_isAdReady) {
        return Promise<bool>::Resolved(true);
    }
    // Callers during a load share it. Once a failure has settled the promise, a call starts afresh
    // even while retries are due, and resets the back-off.
    if (_loadingAd.IsPending()) {
        return _loadingAd;
    }
    AdsEvents::StartLoadAd(_selfType);
    _loadingBackOff.Reset();
    _isInBackoff = false;
    _loadingAd = {};
    _startLoadTime = GameTimer::GetTime();
    // The timeout only reports an event; it neither stops the load nor settles its promise.
    _timeoutSequence.emplace()
        .AddRealTimeDelay(TIMEOUT_TIME)
        .AddAction([type = _selfType] { AdsEvents::TimeoutLoadAd(type); })
        .Run();
    // Called last, since a provider may answer from inside the call, and `OnAdLoaded` needs the
    // start time and the promise.
    _loadingPointer();
    return _loadingAd;
}

void AdTypeMechanism::RetryLoad(int index) {
    AdsEvents::RetryLoadAd(_selfType, index);
    _isInBackoff = true;
    _loadingPointer();
}

void AdTypeMechanism::OnAdLoaded(const std::string& error) {
    Loaded.Raise(error);
    _isAdReady = error.empty();
    // Whoever waits for this load may start the next, so its timers are read and stopped first.
    StopTimeout();
    // Counted from `LoadAd`, so after retries it covers all the attempts.
    const float elapsed = GameTimer::GetTime() - _startLoadTime;
    _loadingAd.Resolve(_isAdReady);

    // Tests the error and not `_isAdReady`, which a waiter may have cleared by showing the ad
    // inside `Resolve`.
    if (error.empty()) {
        AdsEvents::SuccessLoadAd(_selfType, elapsed);
        _loadingBackOff.Succeded();
        return;
    }
    _loadingBackOff.Failed();
    // Reported when the retries are used up, not at each failure.
    if (_isInBackoff && _loadingBackOff.RepetitionIndex() >= kMostLoadAttempts) {
        AdsEvents::FailedLoadAd(_selfType, error, elapsed);
    }
}

void AdTypeMechanism::StopTimeout() {
    if (_timeoutSequence && _timeoutSequence->IsRunning()) {
        _timeoutSequence->StopNow();
    } else if (!_timeoutSequence && _selfType != AD_TYPE::BANNER) {
        Log::Warning("AdsManager : No timeout sequence found, this shouldn't happen.");
    }
}

Promise<bool> AdTypeMechanism::DisplayAd(const std::string& location, bool loadingScreen) {
    if (!TakeRequest(location)) {
        return _displayAd;
    }
    if (!_isAdReady) {
        // Even a request that gets no ad starts a load, so that a later one may find an ad ready.
        LoadAd();
        if (!loadingScreen || !LoadingScreen()) {
            return NoFill();
        }
    }
    return BeginDisplay();
}

bool AdTypeMechanism::TakeRequest(const std::string& location) {
    AdsEvents::ButtonClickedAd(_selfType, location);
    if (_displayAd.IsPending()) {
        return false;
    }
    // Set only for an accepted request, so the events of a running display keep its location.
    _oldLocation = location;
    return true;
}

Promise<bool> AdTypeMechanism::NoFill() const {
    AdsEvents::NoFillAd(_selfType, _oldLocation);
    return Promise<bool>::Resolved(false);
}

Promise<bool> AdTypeMechanism::BeginDisplay() {
    const Promise<bool> display = _displayAd = {};
    if (_isAdReady) {
        StartDisplayAd();
    } else {
        WaitBehindLoadingScreen();
    }
    return display.Then([this](bool result) { return AfterDisplayAd(result); });
}

void AdTypeMechanism::WaitBehindLoadingScreen() {
    if (!_loadingScreenInstance) {
        _loadingScreenInstance = LoadingScreen().Instantiate();
    }
    Sequence grace;
    grace.AddRealTimeDelay(kGracePeriod).AddAction([this] { EndWait(); }).Run();

    LoadAd().Then([this, grace, display = _displayAd](bool hasLoaded) {
        // The request was answered meanwhile, for instance when the grace period ended; a loaded
        // ad stays ready for the next request instead of appearing unasked.
        if (!display.IsPending()) {
            return;
        }
        if (hasLoaded) {
            grace.StopNow();
            StartDisplayAd();
        } else {
            // The request stays open: if the load fails at 0.3 seconds and a retry succeeds at
            // 1.2, `EndWait` shows the ad at 2.
            RemoveLoadingScreen();
        }
    });
}

void AdTypeMechanism::EndWait() {
    if (_isAdReady) {
        StartDisplayAd();
    } else {
        RemoveLoadingScreen();
        NoFill().Forward(_displayAd);
    }
}

void AdTypeMechanism::RemoveLoadingScreen() {
    if (const Ref<Engine::SceneObject> screen = std::exchange(_loadingScreenInstance, nullptr)) {
        Engine::Destroy(*screen);
    }
}

void AdTypeMechanism::StartDisplayAd() {
    RemoveLoadingScreen();
    // One load serves one display. Cleared before the provider is called, as a close from inside
    // that call leads to `LoadAd`, which would otherwise take the old ad for a ready one.
    _isAdReady = false;
    AdsEvents::StartDisplayAd(_selfType, _oldLocation);
    _displayPointer();
}

bool AdTypeMechanism::AfterDisplayAd(bool result) {
    LoadAd();
    return result;
}

void AdTypeMechanism::CloseAd() {
    // Settled as false first, so waiters are answered before the provider is asked to close.
    _displayAd.Resolve(false);
    _closePointer();
}

void AdTypeMechanism::OnAdClosed(const std::string& error) {
    Closed.Raise(error);
    if (!error.empty()) {
        AdsEvents::FailedDisplayAd(_selfType, error, _oldLocation);
    }
    _displayAd.Resolve(error.empty());
}

}  // namespace Pelkor::Services::Monetization::AdType
