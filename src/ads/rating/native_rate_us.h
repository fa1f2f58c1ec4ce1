#pragma once

#include <string>

#include "ads/rating/message_state.h"
#include "base/event.h"
#include "base/promise.h"

namespace Pelkor::Services::MetaGame::Rating {

/// One rating dialog, as a promise of its answer.
class NativeRateUS {
public:
    NativeRateUS(std::string dialogTitle, std::string dialogMessage)
        : title(std::move(dialogTitle)), message(std::move(dialogMessage)) {}

    void SetAppLink(std::string link) { appLink = std::move(link); }

    /// Shows the dialog. The answer comes even if this object is gone by then.
    Promise<MESSAGE_STATE> InitRateUS();
    void CallBack(MESSAGE_STATE state) const { promise.Resolve(state); }

    std::string title;
    std::string message;
    std::string yes = "Rate app";
    std::string later = "Later";
    std::string no = "No, thanks";
    std::string appLink;
    Promise<MESSAGE_STATE> promise;

private:
    Subscription _completion = Subscription::None;
};

}  // namespace Pelkor::Services::MetaGame::Rating
