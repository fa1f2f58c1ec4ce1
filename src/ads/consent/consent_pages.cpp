/*
 * Turns clicks on the popup's pages into stored choices and a change of page. A click sends its
 * answers through `PopupManager` first and switches the page second, because the switch may close
 * the popup, and whoever waits for the close then reads the choices.
 */
#include "ads/consent/consent_pages.h"

#include "ads/consent/gdpr_manager.h"
#include "ads/consent/pelkor_gdpr_pop_up.h"
#include "engine/scene/scene_object.h"

namespace Pelkor::Services::ExternalServices::GDPR {

void GDPRAnsweringPage::MainClick() {
    Answer(true, true);
    GDPRPopUpPage::MainClick();
}

void GDPRAnsweringPage::Answer(bool acceptsAds, bool acceptsAnalytics) const {
    const auto answer = [this](const Ref<ToggleButton>& toggle, bool accepts) {
        PopupManager->SetUserConsentValue(toggle->id,
                                          accepts ? CONSENT_TYPE::ACCEPTED : CONSENT_TYPE::DENIED);
    };
    // These two are answered as accepted whatever they show; `GDPRFirstPage` keeps its accept
    // button off until both are on.
    answer(YearOldToggle, true);
    answer(AgreeToggle, true);
    answer(AdsToggle, acceptsAds);
    answer(AnalyticsToggle, acceptsAnalytics);
}

STATE GDPRFirstPage::Init(PelkorGDPRPopUp& popup) {
    for (const Ref<ToggleButton>& toggle : {YearOldToggle, AgreeToggle}) {
        toggle->OnChangedValue.Subscribe(
            [self = Ref(*this)](bool /*isOn*/) { self->CheckToggles(); });
    }
    return GDPRPopUpPage::Init(popup);
}

void GDPRFirstPage::Show() {
    GDPRPopUpPage::Show();
    YearOldToggle->SetStatus(true);
    AgreeToggle->SetStatus(true);
    // `SetStatus` raises no event, so the button has to be brought up to date by hand.
    CheckToggles();
}

void GDPRFirstPage::CheckToggles() const {
    AcceptButton->interactable = YearOldToggle->IsEnabled && AgreeToggle->IsEnabled;
}

STATE GDPRChooseConsentPage::Init(PelkorGDPRPopUp& popup) {
    BackButton->SetActive(!GDPRManager::Instance().IsGDPRNeeded());
    return GDPRPopUpPage::Init(popup);
}

void GDPRChooseConsentPage::Show() {
    GDPRPopUpPage::Show();
    for (const Ref<ToggleButton>& toggle : {AdsToggle, AnalyticsToggle}) {
        const CONSENT_TYPE saved = GDPRManager::Instance().GetUserConsent(toggle->id);
        // `UNKNOWN` leaves the toggle as it stands.
        if (saved != CONSENT_TYPE::UNKNOWN) {
            toggle->SetStatus(saved == CONSENT_TYPE::ACCEPTED);
        }
    }
}

void GDPRChooseConsentPage::MainClick() {
    // With ads on and analytics off, `ADS` is sent as accepted and `ANALYTICS` as denied before
    // `SURE` opens, so the refusal stands even if the player goes no further.
    Answer(AdsToggle->IsEnabled, AnalyticsToggle->IsEnabled);
    if (AdsToggle->IsEnabled && AnalyticsToggle->IsEnabled) {
        BackButton->SetActive(true);
        PopupManager->SwitchPage(MainClickState);
    } else {
        PopupManager->SwitchPage(STATE::SURE);
    }
}

}  // namespace Pelkor::Services::ExternalServices::GDPR
