/*
 * Puts up the native rating dialog and turns the button number that the plugin sends back as text
 * into a MESSAGE_STATE. The scene object takes the plugin's receiver name and exists before the
 * dialog is queued, so there is something to answer to. The completion event is held in the
 * context's state and not in the component, so it outlives each dialog's object.
 */
#include "ads/rating/android_rate_us_pop_up.h"

#include "ads/rating/android_native.h"
#include "base/text/strings.h"
#include "engine/scene/scenes.h"

namespace Pelkor::Services::MetaGame::Rating {
namespace {

using Kits::RatingKit;

struct RatingCompletion {
    AndroidRateUsPopUp::OnRateUSPopupComplete event;
};

MESSAGE_STATE AnswerOf(std::int16_t button) {
    switch (button) {
        case RatingKit::kLaterButton:
            return MESSAGE_STATE::REMIND;
        case RatingKit::kNoButton:
            return MESSAGE_STATE::DECLINED;
        // The rate button has no case of its own and is answered here.
        default:
            return MESSAGE_STATE::RATED;
    }
}

}  // namespace

AndroidRateUsPopUp& AndroidRateUsPopUp::Create(const std::string& title, const std::string& message,
                                               const std::string& rate, const std::string& remind,
                                               const std::string& declined) {
    auto& popUp =
        Engine::SceneObject::Create(RatingKit::kReceiver).AddComponent<AndroidRateUsPopUp>();
    popUp.title = title;
    popUp.message = message;
    popUp.rate = rate;
    popUp.remind = remind;
    popUp.declined = declined;
    AndroidNative::showRateUsPopUP(title, message, rate, remind, declined);
    return popUp;
}

AndroidRateUsPopUp::OnRateUSPopupComplete& AndroidRateUsPopUp::onRateUSPopupComplete() {
    return State<RatingCompletion>().event;
}

void AndroidRateUsPopUp::OnRatePopUpCallBack(const std::string& buttonIndex) {
    const std::int16_t button = Strings::ToNumber<std::int16_t>(buttonIndex).value();
    if (button == RatingKit::kRateButton) {
        // The caller sets appLink after Create has returned, which is in time because Create only
        // queues the dialog.
        AndroidNative::RedirectToAppStoreRatingPage(appLink);
    }
    onRateUSPopupComplete().Raise(AnswerOf(button));
    // Comes last, because this component goes with its owner.
    Engine::Destroy(Owner());
}

}  // namespace Pelkor::Services::MetaGame::Rating
