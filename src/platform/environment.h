#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Platform {

/// The value of an environment variable; none when it is unset or empty.
inline std::optional<std::string> EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return value;
}

}  // namespace Platform
