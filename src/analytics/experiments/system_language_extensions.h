#pragma once

#include <string_view>

namespace Pelkor::Services::ExternalServices::Analytics {

class SystemLanguageExtensions {
public:
    /// The locale code of a system language: "fr-FR" for "French", and "zz-US" for one that has
    /// none of its own.
    static std::string_view ToCountryCode(std::string_view language);
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
