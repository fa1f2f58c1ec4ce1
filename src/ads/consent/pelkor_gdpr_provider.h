#pragma once

#include "ads/consent/i_pop_up_provider.h"
#include "ads/consent/pop_up_state.h"
#include "base/ref.h"

namespace Pelkor::Services::ExternalServices::GDPR {

class PelkorGDPRPopUp;

/// Shows the popup of the consent configuration, which it makes once and keeps across scenes.
class PelkorGDPRProvider final : public IPopUpProvider {
public:
    using STATE = GDPR::STATE;

    std::string Name() const override { return "PELKOR"; }

    /// Without a popup to show it closes at once, so that nobody waits for an answer.
    void ShowInitPopUp(const std::string& location) override;
    void ReShowPopUp(const std::string& location) override;
    void ShowNotification() override;

    /// Makes the popup unless it exists. Its choices and closes go to the subscribers that the
    /// provider has at that moment.
    void TestShow();

private:
    void SwitchPage(STATE state) const;

    Ref<PelkorGDPRPopUp> _popupInstance;
};

}  // namespace Pelkor::Services::ExternalServices::GDPR
