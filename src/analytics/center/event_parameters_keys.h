#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "kits/event_parameters.h"

namespace Pelkor::Services::ExternalServices::Analytics {

using Kits::EventParameters;
using Kits::EventValue;

/// The parameter keys that the kit fills in itself, and the ways to keep a sender's out of them.
class EventParametersKeys {
public:
    static constexpr const char* MENU = "menu";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* MODE = "mode";
    static constexpr const char* EVENT_OCC = "occurence";
    static constexpr const char* DEVICE_ID = "pelkor_device_id";
    static constexpr std::array<std::string_view, 4> eventReservedKeys{MENU, LEVEL, MODE,
                                                                       EVENT_OCC};

    /// The key itself, or "custom_" and the key when it is reserved.
    static std::string AllowedKey(const std::string& key,
                                  std::span<const std::string_view> reservedKeys);
    static void RenameForbiddenKeys(EventParameters& parameters,
                                    std::span<const std::string_view> reservedKeys);

    /// Moves each value to the key that `rename` makes of its own, in place of any value there.
    static void RenameKeys(EventParameters& parameters,
                           const std::function<std::string(const std::string&)>& rename);
    static void RemoveNulls(EventParameters& parameters);
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
