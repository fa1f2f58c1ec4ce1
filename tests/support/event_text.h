#pragma once

#include <fmt/format.h>

#include "kits/event_parameters.h"

/// An event as the tests' recording doubles keep it: "name=value, key: value, ...".
inline std::string EventText(const std::string& name, float value,
                             const Kits::EventParameters& parameters) {
    std::string text = name + "=" + Kits::ToText(value);
    for (const auto& [key, each] : parameters) {
        text += fmt::format(", {}: {}", key, Kits::ToText(each));
    }
    return text;
}
