#pragma once

#include <optional>
#include <string>

namespace Pelkor::Services::ExternalServices::DevTools {

/// Encrypted texts shared between the maker's applications. Sharing would need a permission popup
/// on this platform, so nothing is stored.
class SharedData {
public:
    /// Says so, once.
    static void Init();

    /// Throws when the value cannot be encrypted.
    static void SetString(const std::string& key, const std::string& value);
    static std::optional<std::string> GetString(const std::string& key);

    static bool CanShareData();
};

}  // namespace Pelkor::Services::ExternalServices::DevTools
