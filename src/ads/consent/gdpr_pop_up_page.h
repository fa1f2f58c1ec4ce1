#pragma once

#include "ads/consent/pop_up_state.h"
#include "engine/scene/component.h"

namespace Pelkor::Services::ExternalServices::GDPR {

class PelkorGDPRPopUp;

/// One page of the consent popup, whose two buttons each lead to another.
class GDPRPopUpPage : public Engine::Component {
public:
    /// Gives the state that the page stands for.
    virtual STATE Init(PelkorGDPRPopUp& popup);
    virtual void Show();
    virtual void Hide();
    virtual void MainClick();
    virtual void SecondaryClick();

    bool needBackground = true;
    STATE PageState = STATE::FIRST_OPEN;
    STATE MainClickState = STATE::NONE;
    STATE SecondClickState = STATE::NONE;
    Ref<PelkorGDPRPopUp> PopupManager;

    BOOST_DESCRIBE_CLASS(GDPRPopUpPage, (Component),
                         (needBackground, PageState, MainClickState, SecondClickState, MainClick,
                          SecondaryClick),
                         (), ())
};

}  // namespace Pelkor::Services::ExternalServices::GDPR
