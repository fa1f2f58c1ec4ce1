/*
 * Gives the consent pages their common behaviour: showing and hiding their object, and leading to
 * another page at a click. `Init` must run first, as `Show` and the clicks go through
 * `PopupManager`.
 */
#include "ads/consent/gdpr_pop_up_page.h"

#include "ads/consent/pelkor_gdpr_pop_up.h"
#include "engine/scene/scene_object.h"

namespace Pelkor::Services::ExternalServices::GDPR {

STATE GDPRPopUpPage::Init(PelkorGDPRPopUp& popup) {
    PopupManager = popup;
    return PageState;
}

void GDPRPopUpPage::Show() {
    Owner().SetActive(true);
    PopupManager->SetBackgroundStatus(needBackground);
}

void GDPRPopUpPage::Hide() {
    Owner().SetActive(false);
}

void GDPRPopUpPage::MainClick() {
    PopupManager->SwitchPage(MainClickState);
}

void GDPRPopUpPage::SecondaryClick() {
    PopupManager->SwitchPage(SecondClickState);
}

}  // namespace Pelkor::Services::ExternalServices::GDPR
