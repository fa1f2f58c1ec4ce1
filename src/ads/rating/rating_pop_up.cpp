/*
 * Decides whether the player may be asked for a rating, and shows the dialog if so. A flag in the
 * context's state limits requests within a session, and a saved key carries a final answer over to
 * later ones. A refusal is a rejected promise, so callers have to handle rejection as well as an
 * answer.
 */
#include "ads/rating/rating_pop_up.h"

#include "ads/rating/native_rate_us.h"
#include "analytics/events/popup_events.h"
#include "base/text/strings.h"
#include "core/storage/data_save.h"
#include "engine/runtime.h"

namespace Pelkor::Services::MetaGame::Rating {
namespace {

using CustomUserData::DataSave;

constexpr const char* kAlreadyRatedKey = "alreadyRatedApp";

struct RatingSession {
    bool _alreadyShownThisSession = false;
};

/// Empty while no store is set.
std::string StorePage() {
    const Engine::Runtime& runtime = Engine::Runtime::Current();
    const std::string& host = runtime.Settings().links.storeHost;
    return host.empty() ? ""
                        : "https://" + host + "/store/apps/details?id=" +
                              Strings::PercentEncode(runtime.Device().identifier);
}

}  // namespace

Promise<MESSAGE_STATE> RatingPopUp::ShowRatePopUp(const std::string& title,
                                                  const std::string& message,
                                                  const std::string& location) {
    // Reads the old flag and sets it in one step, so a second call is refused here, before the
    // popup event is sent.
    if (std::exchange(State<RatingSession>()._alreadyShownThisSession, true)) {
        return Promise<MESSAGE_STATE>::Rejected("Already shown in this session.");
    }
    ExternalServices::Analytics::PopupEvents::ShowRatingPopUp(location);
    if (DataSave::Get(kAlreadyRatedKey, false)) {
        return Promise<MESSAGE_STATE>::Rejected("Already rated app.");
    }

    // This local is gone before the player answers; the subscription made in InitRateUS works on
    // its own copy.
    NativeRateUS dialog(title, message);
    dialog.SetAppLink(StorePage());
    return dialog.InitRateUS().Then([](MESSAGE_STATE answer) {
        // REMIND leaves the key unset, so a later session may ask again.
        if (answer == MESSAGE_STATE::RATED || answer == MESSAGE_STATE::DECLINED) {
            DataSave::Set(kAlreadyRatedKey, true);
        }
        return answer;
    });
}

}  // namespace Pelkor::Services::MetaGame::Rating
