/*
 * Opens the rating dialog as an overlay and fills in its texts, and hands the store's link to the
 * platform to open.
 */
#include "kits/desktop/desktop_rating.h"

#include "kits/desktop/overlay.h"
#include "kits/desktop/rating_dialog.h"
#include "platform/open_address.h"

namespace Kits {

void DesktopRating::ShowRatePopup(const std::string& title, const std::string& message,
                                  const std::string& yes, const std::string& later,
                                  const std::string& no) {
    // The const reference still lets the texts be set, because the labels are reached through the
    // dialog's pointers.
    const auto& dialog = OpenOverlay<RatingDialog>("ads/rating_dialog");
    dialog.title->text = title;
    dialog.message->text = message;
    dialog.yes->text = yes;
    dialog.later->text = later;
    dialog.no->text = no;
}

void DesktopRating::OpenAppRatingPage(const std::string& link) {
    Platform::OpenAddress(link);
}

}  // namespace Kits
