#pragma once

#include "core/records/json_extensions.h"

namespace Pelkor::Services::Tessary {

/// The records of the array under a key. An object that lacks the key is given an empty array.
template <class T>
Libs::JSON::RecordList<T> ListedRecords(const Json& json, const std::string& key) {
    if (!json.Has(key)) {
        json.Set(key, Json::Array());
    }
    return Tools::Extensions::JSONExtensions::ConvertIntoList<T>(json[key]).value_or(
        Libs::JSON::RecordList<T>());
}

}  // namespace Pelkor::Services::Tessary
