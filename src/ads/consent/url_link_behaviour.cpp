/*
 * Opens a link's address on request, and decides at creation what the link shows.
 */
#include "ads/consent/url_link_behaviour.h"

#include "ads/consent/gdpr_config.h"
#include "platform/open_address.h"

void URLLinkBehaviour::OnCreate() {
    if (!url.empty()) {
        SetText(url);
    }
}

void URLLinkBehaviour::GoToUrl() {
    Platform::OpenAddress(url);
}

void PrivacyPolicyLink::OnCreate() {
    // The base `OnCreate` is not called, so the label keeps its own words instead of showing the
    // address.
    url = Pelkor::Services::ExternalServices::GDPR::GDPRConfig::Instance().linkToPrivacy;
    Owner().SetActive(!url.empty());
}
