/*
 * Reports that a popup was shown, with its name and place; the rating popup takes the same path
 * under the fixed name "rating", so both give one kind of event.
 */
#pragma once

#include "analytics/center/analytics_center.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// The events of popups.
class PopupEvents {
public:
    static void ShowPopup(const std::string& name, const std::string& location) {
        AnalyticsCenter::SendGamePlayEvent("show popup", 1,
                                           {{"name", name}, {"location", location}});
    }

    static void ShowRatingPopUp(const std::string& location) { ShowPopup("rating", location); }
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
