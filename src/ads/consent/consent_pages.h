#pragma once

#include "ads/consent/gdpr_pop_up_page.h"
#include "ads/consent/toggle_button.h"
#include "engine/ui/button.h"

namespace Pelkor::Services::ExternalServices::GDPR {

/// The base of the pages that answer for all four targets, each named by a toggle's `id`. A toggle
/// whose state the page ignores belongs on an inactive object.
class GDPRAnsweringPage : public GDPRPopUpPage {
public:
    /// Accepts everything, whatever the toggles show.
    void MainClick() override;

    Ref<ToggleButton> YearOldToggle;
    Ref<ToggleButton> AgreeToggle;
    Ref<ToggleButton> AdsToggle;
    Ref<ToggleButton> AnalyticsToggle;

protected:
    GDPRAnsweringPage() = default;

    void Answer(bool acceptsAds, bool acceptsAnalytics) const;

    BOOST_DESCRIBE_CLASS(GDPRAnsweringPage, (GDPRPopUpPage),
                         (YearOldToggle, AgreeToggle, AdsToggle, AnalyticsToggle), (), ())
};

/// Offers to accept everything, while the year-old and agree toggles are both on.
class GDPRFirstPage : public GDPRAnsweringPage {
public:
    STATE Init(PelkorGDPRPopUp& popup) override;
    void Show() override;

    Ref<Engine::Button> AcceptButton;

private:
    void CheckToggles() const;

    BOOST_DESCRIBE_CLASS(GDPRFirstPage, (GDPRAnsweringPage), (AcceptButton), (), ())
};

/// Offers the same after explaining more.
class GDPRFirstSurePage : public GDPRAnsweringPage {
    BOOST_DESCRIBE_CLASS(GDPRFirstSurePage, (GDPRAnsweringPage), (), (), ())
};

/// Takes the ads and the analytics choices one by one. Any refusal leads to the page `SURE`.
class GDPRChooseConsentPage : public GDPRAnsweringPage {
public:
    STATE Init(PelkorGDPRPopUp& popup) override;
    /// With the toggles as the player last saved them.
    void Show() override;
    void MainClick() override;

    Ref<Engine::SceneObject> BackButton;  ///< hidden from a player who has yet to answer

    BOOST_DESCRIBE_CLASS(GDPRChooseConsentPage, (GDPRAnsweringPage), (BackButton), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::GDPR
