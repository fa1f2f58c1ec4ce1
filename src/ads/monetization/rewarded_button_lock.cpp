/*
 * Disables the button at a click, then sets it from the facade's readiness whenever a rewarded ad
 * starts or a load answers.
 */
#include "ads/monetization/rewarded_button_lock.h"

#include "ads/monetization/monetization_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace Pelkor::Tools::UI {

using Services::Monetization::MonetizationManager;

void RewardedButtonLock::OnCreate() {
    _button = Owner().GetComponent<Engine::Button>();
    _button->onClick.Subscribe([button = _button] { button->interactable = false; });

    // One generic handler fits both events, with or without an argument. The error can be ignored
    // because readiness is asked afresh, whether the load succeeded or failed.
    const auto follow = [self = Ref(*this)](const auto&... /*error*/) {
        if (self) {
            self->FollowReadiness();
        }
    };
    _started = MonetizationManager::Instance().RewardedStarted.Subscribe(follow);
    _loaded = MonetizationManager::Instance().RewardedLoaded.Subscribe(follow);
}

void RewardedButtonLock::OnDestroy() {
    MonetizationManager::Instance().RewardedStarted.Unsubscribe(_started);
    MonetizationManager::Instance().RewardedLoaded.Unsubscribe(_loaded);
}

void RewardedButtonLock::FollowReadiness() const {
    const MonetizationManager& monetization = MonetizationManager::Instance();
    // Needs consent to have started as well as the ads, so a failed consent start keeps the button
    // locked here.
    _button->interactable = monetization.IsCorrectlyInit() && monetization.IsRewardedReady();
}

}  // namespace Pelkor::Tools::UI
