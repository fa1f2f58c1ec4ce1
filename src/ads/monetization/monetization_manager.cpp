/*
 * Starts consent, then analytics and ads, and passes the game's requests on to the ads manager
 * once that has started. The outcome of a start is written into the service's container, which
 * requests and queries read before they touch the service. Ad events reach the facade's own events
 * through relays that are set up when the ads start succeeds.
 */
#include "ads/monetization/monetization_manager.h"

#include "ads/consent/gdpr_manager.h"
#include "ads/mechanisms/ads_manager.h"
#include "ads/sole_instance.h"
#include "analytics/center/analytics_center.h"
#include "base/log.h"
#include "core/logging/vantle_log.h"

namespace Pelkor::Services::Monetization {
namespace {

using ExternalServices::GDPR::GDPRManager;
using UI::LogConsole::LogSource;
using UI::LogConsole::VantleLog;

/// Records how the service's start ends, the first time, and resolves either way.
template <class T>
Promise<> RecordStart(const Promise<>& start, ServiceContainer<T>& container, LogSource source,
                      std::function<void()> onReady) {
    using Progress = typename ServiceContainer<T>::Progress;
    // `Catch` turns a rejection into a resolved promise, so `Then` runs after a failure too, and
    // the state, Failed by then, tells it to do nothing. This is what lets the ads start after
    // consent has failed.
    return start
        .Catch([&container, source](const std::exception_ptr& error) {
            if (container.CorrectlyInit == Progress::NotYet) {
                container.CorrectlyInit = Progress::Failed;
            }
            VantleLog::LogError(source, "Fail to Init : " + Log::MessageOf(error));
        })
        .Then([&container, source, onReady] {
            // Only the first outcome counts. If `Init` is called again, a state of Ready or Failed
            // stays, and `onReady` does not run a second time, which would relay ad events twice.
            if (container.CorrectlyInit == Progress::NotYet) {
                container.CorrectlyInit = Progress::Ready;
                onReady();
                VantleLog::Log(source, "Initialized correctly");
            }
        });
}

// For the operations that have no promise to reject: the reason for the refusal goes to the log.
template <class T>
bool IsUsableElseLog(const ServiceContainer<T>& container) {
    const std::optional<std::string> refusal = MonetizationManager::CheckService(container);
    if (refusal) {
        Log::Write(Log::Level::Error, *refusal);
    }
    return !refusal;
}

}  // namespace

MonetizationManager::MonetizationManager() : _gdprContainer(&GDPRManager::Instance()) {
    RefuseSecondInstance<MonetizationManager>();
}

// Defined here because destroying the ads container needs the complete `AdsManager`, which the
// header only declares.
MonetizationManager::~MonetizationManager() = default;

Promise<bool> MonetizationManager::Init() {
    return StartConsent().Then([this] { return StartAnalyticsAndAds(); }).Then([this] {
        return IsCorrectlyInit();
    });
}

Promise<> MonetizationManager::StartConsent() {
    const auto start = Promise<>::Attempt([this] { return _gdprContainer.Service->Init(); });
    return RecordStart(start, _gdprContainer, LogSource::GDPR, [] {});
}

Promise<> MonetizationManager::StartAnalyticsAndAds() {
    const auto start = Promise<>::Attempt([this] {
        ExternalServices::Analytics::AnalyticsCenter::Init();
        return _adsContainer.Service->Init();
    });
    return RecordStart(start, _adsContainer, LogSource::Ads, [this] { RelayAdEvents(); });
}

void MonetizationManager::RelayAdEvents() {
    // The relays hold references to the facade's events, which must outlive the ads manager. They
    // do because members are destroyed in reverse order of declaration and base classes last, so
    // keep `_adsContainer` declared after `RewardedRewarded`.
    Ads::AdsManager& ads = *_adsContainer.Service;
    Ads::Relay(ads.BannerLoaded, BannerLoaded);
    Ads::Relay(ads.BannerHidden, BannerHidden);
    Ads::Relay(ads.BannerShown, BannerShown);
    Ads::Relay(ads.InterstitialLoaded, InterstitialLoaded);
    Ads::Relay(ads.InterstitialClosed, InterstitialClosed);
    Ads::Relay(ads.InterstitialStarted, InterstitialStarted);
    Ads::Relay(ads.RewardedLoaded, RewardedLoaded);
    Ads::Relay(ads.RewardedClosed, RewardedClosed);
    Ads::Relay(ads.RewardedStarted, RewardedStarted);
    Ads::Relay(ads.RewardedRewarded, RewardedRewarded);
}

bool MonetizationManager::IsRewardedReady() const {
    // The state is tested first, as the manager's lookup by `at` throws for a type that has no
    // mechanism. Until the ads have started the answer is false, without a log.
    return IsAdsCorrectlyInit() && _adsContainer.Service->IsRewardedReady();
}

bool MonetizationManager::IsInterstitialReady() const {
    return IsAdsCorrectlyInit() && _adsContainer.Service->IsInterstitialReady();
}

bool MonetizationManager::IsDisplayingBanner() const {
    return IsAdsCorrectlyInit() && _adsContainer.Service->IsDisplayingBanner();
}

Promise<bool> MonetizationManager::DisplayRewarded(const std::string& location,
                                                   std::function<void()> rewardCallback,
                                                   bool loadingScreen) {
    // Capturing by reference works because `AskAds` runs the request before it returns. When the
    // ads are refused, the callback is dropped without being run.
    return AskAds([&](Ads::AdsManager& ads) {
        return ads.DisplayRewarded(location, std::move(rewardCallback), loadingScreen);
    });
}

Promise<bool> MonetizationManager::DisplayInterstitial(const std::string& location,
                                                       bool conditionalDisplay,
                                                       bool loadingScreen) {
    return AskAds([&](Ads::AdsManager& ads) {
        return ads.DisplayInterstitial(location, conditionalDisplay, loadingScreen);
    });
}

bool MonetizationManager::IsConditionalDisplay() const {
    return IsUsableElseLog(_adsContainer) && _adsContainer.Service->IsConditionalDisplay();
}

Promise<bool> MonetizationManager::DisplayBanner() {
    return AskAds(&Ads::AdsManager::DisplayBanner);
}

Promise<bool> MonetizationManager::ReDisplayBanner() {
    return AskAds(&Ads::AdsManager::ReDisplayBanner);
}

void MonetizationManager::HideBanner() {
    if (IsUsableElseLog(_adsContainer)) {
        // `true` has the manager remember a showing banner, for `ReDisplayBanner` to bring back.
        _adsContainer.Service->HideBanner(true);
    }
}

void MonetizationManager::DisplayGDPR(const std::string& location) {
    // Depends on consent alone, so the choices can be reopened even when the ads failed to start.
    if (IsUsableElseLog(_gdprContainer)) {
        _gdprContainer.Service->ShowPopUp(location);
    }
}

Promise<bool> MonetizationManager::AskAds(
    const std::function<Promise<bool>(Ads::AdsManager&)>& request) const {
    const std::optional<std::string> refusal = CheckService(_adsContainer);
    return refusal ? Promise<bool>::Rejected(*refusal) : request(*_adsContainer.Service);
}

}  // namespace Pelkor::Services::Monetization
