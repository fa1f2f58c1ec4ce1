/*
 * Serves texts from one dictionary held by the shared instance, so each call here reads or changes
 * the same data.
 */
#include "core/singletons/vantle_static_data.h"

namespace Pelkor::Tools::VantleData {

std::optional<std::string> VantleStaticData::Get(const std::string& key,
                                                 const std::optional<std::string>& defaultValue) {
    const std::string* text = key.empty() ? nullptr : Instance().data.Find(key);
    return text != nullptr ? *text : defaultValue;
}

Json VantleStaticData::GetJSON(const std::string& key, const Json& defaultValue) {
    const std::optional<std::string> text = Get(key);
    // The default replaces only an empty or absent key. A stored text that fails to parse throws
    // instead of falling back to it.
    return text ? Json::Parse(*text) : defaultValue;
}

void VantleStaticData::Set(const std::string& key, std::string value) {
    if (!key.empty()) {
        Instance().data[key] = std::move(value);
    }
}

bool VantleStaticData::hasKey(const std::string& key) {
    return Instance().data.Contains(key);
}

void VantleStaticData::Remove(const std::string& key) {
    Instance().data.Remove(key);
}

}  // namespace Pelkor::Tools::VantleData
