#include "analytics/velometry/specific_velometry_data_store.h"

#include <cmath>

#include "analytics/velometry/keys.h"

namespace Pelkor::Services::Analytics {

namespace {

using Kits::EventValue;

EventValue FromStored(const Json& node) {
    if (node.IsNull()) {
        return {};
    }
    if (node.IsBool()) {
        return node.AsBool();
    }
    return node.IsNumber() ? EventValue(node.AsDouble()) : EventValue(node.Value());
}

/// JSON has one kind of number, so a float is stored with the digits that it is sent with, and as
/// its text in the rare case that even those would read back in another form.
Json ToStored(const EventValue& value) {
    if (!std::holds_alternative<float>(value)) {
        return JSONNode::FromObject(value);
    }
    const std::string text = Kits::ToText(value);
    const double number = Json(text).AsDouble();
    return std::isfinite(number) && Kits::ToText(number) == text ? Json(number) : Json(text);
}

}  // namespace

void SpecificVelometryDataStore::Init(const Json& json) {
    totalPlayTime = json[Keys::TOTAL_PLAY_TIME].AsFloat();
    ltv_iap = json[Keys::LTV_IAP].AsDouble();
    userProperties.Clear();
    for (const auto& [name, node] : json[USER_PROPERTIES].Members()) {
        userProperties[name] = FromStored(node);
    }
}

Json SpecificVelometryDataStore::ToJSON() const {
    const Json properties = Json::Object();
    for (const auto& [name, value] : userProperties) {
        if (const Json node = ToStored(value); !node.IsNull()) {
            properties.Set(name, node);
        }
    }
    return Json::Object({{Keys::TOTAL_PLAY_TIME, totalPlayTime},
                         {Keys::LTV_IAP, ltv_iap},
                         {USER_PROPERTIES, properties}});
}

}  // namespace Pelkor::Services::Analytics
