#pragma once

#include "kits/rating_kit.h"

namespace Kits {

/// Draws the dialog in the game's window, and opens the store's page in the browser.
class DesktopRating : public RatingKit {
public:
    void ShowRatePopup(const std::string& title, const std::string& message, const std::string& yes,
                       const std::string& later, const std::string& no) override;
    void OpenAppRatingPage(const std::string& link) override;
};

}  // namespace Kits
