/*
 * Ties the answer of one rating dialog to a new promise, replacing this object's earlier
 * subscription.
 */
#include "ads/rating/native_rate_us.h"

#include "ads/rating/android_rate_us_pop_up.h"

namespace Pelkor::Services::MetaGame::Rating {

Promise<MESSAGE_STATE> NativeRateUS::InitRateUS() {
    AndroidRateUsPopUp::Create(title, message, yes, later, no).appLink = appLink;
    // Must precede the subscription, whose handler keeps a copy of this object, promise included.
    promise = {};
    AndroidRateUsPopUp::OnRateUSPopupComplete& completed =
        AndroidRateUsPopUp::onRateUSPopupComplete();
    completed.Unsubscribe(_completion);
    _completion = completed.Subscribe([*this](MESSAGE_STATE state) { CallBack(state); });
    return promise;
}

}  // namespace Pelkor::Services::MetaGame::Rating
