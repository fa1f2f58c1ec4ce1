/*
 * Plays an ad network with local panels: a load succeeds after a short delay, showing opens an
 * overlay, and events are raised from engine tasks instead of inside the call. Load enters the
 * format and unit in _loaded, IsReady looks there, and Show takes the entry out, so an ad must be
 * loaded again before it is ready again. Banner units share one strip.
 */
#include "kits/desktop/desktop_mediation.h"

#include "base/context.h"
#include "base/log.h"
#include "engine/routines/tasks.h"
#include "kits/desktop/overlay.h"
#include "kits/desktop/placeholder_ad.h"
#include "kits/geolocation_kit.h"

namespace Kits {
namespace {

constexpr double kLoadingTime = 0.3;  ///< real seconds

// The event is captured by reference and has to outlive the task, whereas the unit's name is
// copied.
void RaiseSoon(const MediationKit::UnitEvent& callback, const std::string& unit) {
    Engine::Tasks::Post([&callback, unit] { callback.Raise(unit); });
}

}  // namespace

void DesktopMediation::Start(const std::string& /*sdkKey*/) {
    Engine::Tasks::Post(
        [this] { started.Raise({.consentApplies = State<GeolocationKit>().IsInEurope()}); });
}

void DesktopMediation::ShowDebugger() {
    Log::Info("Mediation: no network is connected, and every ad is a placeholder");
}

void DesktopMediation::Load(Format format, const std::string& unit) {
    Engine::Tasks::Delay(kLoadingTime).Then([this, format, unit] {
        // Entered before the event is raised, so a listener that asks IsReady at once gets true.
        _loaded.emplace(format, unit);
        CallbacksOf(format).loaded.Raise(unit);
    });
}

bool DesktopMediation::IsReady(Format format, const std::string& unit) const {
    return _loaded.contains({format, unit});
}

void DesktopMediation::Show(Format format, const std::string& unit) {
    _loaded.erase({format, unit});
    const bool isRewarded = format == Format::Rewarded;
    auto& ad = OpenOverlay<PlaceholderAd>(isRewarded ? "ads/placeholder/rewarded"
                                                     : "ads/placeholder/interstitial");
    RaiseSoon(CallbacksOf(format).displayed, unit);
    if (isRewarded) {
        // The reward follows the panel's own `watched` event, so closing alone does not raise it
        // here.
        ad.watched.Subscribe([this, unit] { RaiseSoon(rewardReceived, unit); });
    }
    ad.closed.Subscribe([this, format, unit] { RaiseSoon(CallbacksOf(format).hidden, unit); });
}

void DesktopMediation::CreateBanner(const std::string& unit, BannerPlace place) {
    // The strip is made once: the place given first decides where it is, and later calls just
    // report a load.
    if (!_strip) {
        _strip = OpenOverlay(place == BannerPlace::TopCenter ? "ads/placeholder/top_banner"
                                                             : "ads/placeholder/banner");
    }
    Engine::Tasks::Delay(kLoadingTime).Then([this, unit] { banner.loaded.Raise(unit); });
}

void DesktopMediation::ShowBanner(const std::string& unit) {
    SwitchBanner(unit, true);
}

void DesktopMediation::HideBanner(const std::string& unit) {
    SwitchBanner(unit, false);
}

void DesktopMediation::SwitchBanner(const std::string& unit, bool isShown) {
    // Asking for the state that the strip is already in raises no event, and neither does a call
    // made before there is a strip.
    if (_strip && _strip->IsActive() != isShown) {
        _strip->SetActive(isShown);
        RaiseSoon(isShown ? banner.displayed : banner.hidden, unit);
    }
}

}  // namespace Kits
