/*
 * Turns shop actions into gameplay events with a fixed value of 1; what was unlocked, bought,
 * earned or spent travels in the parameters.
 */
#include "analytics/events/shop_events.h"

#include "analytics/center/analytics_center.h"

namespace Pelkor::Services::ExternalServices::Analytics {

void ShopEvents::Unlock(const std::string& type, const std::string& name) {
    AnalyticsCenter::SendGamePlayEvent("unlock", 1, {{"type", type}, {"name", name}});
}

void ShopEvents::TryBuy(const std::string& item) {
    AnalyticsCenter::SendGamePlayEvent("try buy", 1, {{"item", item}});
}

void ShopEvents::Bought(const std::string& item) {
    AnalyticsCenter::SendGamePlayEvent("buy", 1, {{"item", item}});
}

void ShopEvents::FailBuy(const std::string& item, const std::string& reason) {
    AnalyticsCenter::SendGamePlayEvent("error buy", 1, {{"item", item}, {"reason", reason}});
}

void ShopEvents::SendResources(const std::string& verb, const std::string& name, int amount,
                               const std::string& itemType, const std::string& itemId) {
    // The verb becomes part of the event name, so "earned" gives "resources earned". The amount is
    // a parameter and not the event's value, which stays 1 however much changes hands.
    AnalyticsCenter::SendGamePlayEvent(
        "resources " + verb, 1,
        {{"name", name}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
