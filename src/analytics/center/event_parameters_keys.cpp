/*
 * Rewrites the keys of an event's parameters in place, so that a sender's key cannot collide with
 * a reserved one, and drops the entries that hold no value.
 */
#include "analytics/center/event_parameters_keys.h"

#include <algorithm>

namespace Pelkor::Services::ExternalServices::Analytics {

std::string EventParametersKeys::AllowedKey(const std::string& key,
                                            std::span<const std::string_view> reservedKeys) {
    return std::ranges::count(reservedKeys, key) > 0 ? "custom_" + key : key;
}

void EventParametersKeys::RenameForbiddenKeys(EventParameters& parameters,
                                              std::span<const std::string_view> reservedKeys) {
    RenameKeys(parameters, [&](const std::string& key) { return AllowedKey(key, reservedKeys); });
}

void EventParametersKeys::RenameKeys(EventParameters& parameters,
                                     const std::function<std::string(const std::string&)>& rename) {
    EventParameters renamed;
    for (const auto& [key, value] : parameters) {
        const std::string newKey = rename(key);
        // A renamed key wins over an unchanged one in either order: "menu" turned into
        // "custom_menu" replaces a sender's own "custom_menu", and is kept when that one comes
        // later.
        if (newKey != key || !renamed.Contains(key)) {
            renamed[newKey] = value;
        }
    }
    parameters = std::move(renamed);
}

void EventParametersKeys::RemoveNulls(EventParameters& parameters) {
    // Walks a copy, because removing from the map being iterated could invalidate the loop.
    for (const auto& [key, value] : EventParameters(parameters)) {
        if (std::holds_alternative<std::monostate>(value)) {
            parameters.Remove(key);
        }
    }
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
