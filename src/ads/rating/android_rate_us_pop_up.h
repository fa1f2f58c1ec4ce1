#pragma once

#include <string>

#include "ads/rating/message_state.h"
#include "base/event.h"
#include "engine/scene/component.h"

namespace Pelkor::Services::MetaGame::Rating {

/// Shows the plugin's dialog, and is the object that the plugin sends its answer to.
class AndroidRateUsPopUp : public Engine::Component {
public:
    using OnRateUSPopupComplete = Event<MESSAGE_STATE>;

    static AndroidRateUsPopUp& Create(const std::string& title, const std::string& message,
                                      const std::string& rate, const std::string& remind,
                                      const std::string& declined);

    static OnRateUSPopupComplete& onRateUSPopupComplete();

    /// Reports the answer, and destroys the object.
    void OnRatePopUpCallBack(const std::string& buttonIndex);

    std::string title;
    std::string message;
    std::string rate;
    std::string remind;
    std::string declined;
    std::string appLink;

    BOOST_DESCRIBE_CLASS(AndroidRateUsPopUp, (Component),
                         (title, message, rate, remind, declined, appLink, OnRatePopUpCallBack), (),
                         ())
};

}  // namespace Pelkor::Services::MetaGame::Rating
