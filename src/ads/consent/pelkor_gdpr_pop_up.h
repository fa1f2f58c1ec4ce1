#pragma once

#include <map>
#include <vector>

#include "ads/consent/consent.h"
#include "ads/consent/gdpr_pop_up_page.h"
#include "engine/ui/text.h"

namespace Pelkor::Services::ExternalServices::GDPR {

/// The consent popup: it shows one page at a time, and passes on their choices and its close.
class PelkorGDPRPopUp : public Engine::Component {
public:
    /// Fills every "@%" in some texts.
    struct FieldApplier {
        enum class KEY_TO_REPLACE { APP_NAME, ORGANISATION, ACCOUNT_PRIVACY_LINK };
        BOOST_DESCRIBE_NESTED_ENUM(KEY_TO_REPLACE, APP_NAME, ORGANISATION, ACCOUNT_PRIVACY_LINK)
        enum class TEXT_FORMAT { NO_MODIF, FORCE_UPPER, FORCE_LOWER };
        BOOST_DESCRIBE_NESTED_ENUM(TEXT_FORMAT, NO_MODIF, FORCE_UPPER, FORCE_LOWER)

        void Apply() const;

        std::vector<Ref<Engine::Text>> texts;
        KEY_TO_REPLACE KeytoReplace = KEY_TO_REPLACE::APP_NAME;
        TEXT_FORMAT TextFormat = TEXT_FORMAT::NO_MODIF;

        BOOST_DESCRIBE_CLASS(FieldApplier, (), (texts, KeytoReplace, TextFormat), (), ())
    };

    /// Also sets the target frame rate to 60, which each close takes back.
    void Init();

    /// Does nothing for the state that it is in.
    void SwitchPage(STATE state);
    void UpdatePage();

    void SetUserConsentValue(CONSENT_TARGET key, CONSENT_TYPE type) const;
    void SetBackgroundStatus(bool isActive) const;

    Ref<Engine::SceneObject> Background;
    std::vector<Ref<GDPRPopUpPage>> Pages;
    std::vector<FieldApplier> Fields;
    STATE ActualState = STATE::ANYTHING;

    GDPRProviderConsentChangedDelegate OnProviderChangedConsent;
    GDPROnPopUpClosedDelegate OnPopUpClosed;

private:
    std::map<STATE, Ref<GDPRPopUpPage>> pageDictionary;

    BOOST_DESCRIBE_CLASS(PelkorGDPRPopUp, (Component),
                         (Background, Pages, Fields, ActualState, SwitchPage), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::GDPR
