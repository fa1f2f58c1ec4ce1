/*
 * Links the consent manager to one popup instance. Each request first makes sure of the popup,
 * then switches it to the page for that request; without a popup the switch does nothing.
 */
#include "ads/consent/pelkor_gdpr_provider.h"

#include "ads/consent/gdpr_config.h"
#include "core/logging/vantle_log.h"
#include "engine/scene/scenes.h"

namespace Pelkor::Services::ExternalServices::GDPR {

using namespace UI::LogConsole;

void PelkorGDPRProvider::ShowInitPopUp(const std::string& location) {
    TestShow();
    OnPopUpShown.Raise(location, false, Name());
    SwitchPage(STATE::FIRST_OPEN);
    if (!_popupInstance) {
        OnPopUpClosed.Raise();
    }
}

void PelkorGDPRProvider::ReShowPopUp(const std::string& location) {
    TestShow();
    OnPopUpShown.Raise(location, true, Name());
    SwitchPage(STATE::CONSENT_CHOICE);
}

void PelkorGDPRProvider::ShowNotification() {
    TestShow();
    SwitchPage(STATE::NOTIFICATION);
}

void PelkorGDPRProvider::TestShow() {
    if (_popupInstance) {
        return;
    }
    const Engine::Template<PelkorGDPRPopUp>& asset = GDPRConfig::Instance().PopUpAsset;
    if (!asset) {
        // `_popupInstance` stays null, so the next request looks for the template again.
        VantleLog::LogError(LogSource::GDPR, "No GDPR popup selected in the GDPRConfig!");
        return;
    }
    _popupInstance = asset.Instantiate();
    Engine::Scenes::KeepAcrossLoads(_popupInstance->Owner());
    // `Init` files the pages by state; without it `SwitchPage` would find none to show.
    _popupInstance->Init();
    // From here on, a close of the popup reaches what `GDPRManager` has subscribed by now.
    _popupInstance->OnPopUpClosed.Subscribe([closed = OnPopUpClosed] { closed.Raise(); });
    _popupInstance->OnProviderChangedConsent = OnProviderChangedConsent;
}

void PelkorGDPRProvider::SwitchPage(STATE state) const {
    if (_popupInstance) {
        _popupInstance->SwitchPage(state);
    }
}

}  // namespace Pelkor::Services::ExternalServices::GDPR
