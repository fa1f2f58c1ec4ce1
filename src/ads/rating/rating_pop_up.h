#pragma once

#include <string>

#include "ads/rating/message_state.h"
#include "base/promise.h"

namespace Pelkor::Services::MetaGame::Rating {

/// Asks the player to rate the game: once a launch at most, and never again after they have rated
/// it or declined to.
class RatingPopUp {
public:
    /// Resolves with the answer, and rejects when the player is not to be asked.
    static Promise<MESSAGE_STATE> ShowRatePopUp(const std::string& title,
                                                const std::string& message,
                                                const std::string& location);
};

}  // namespace Pelkor::Services::MetaGame::Rating
