/*
 * Reads the country and the time zone from the current runtime's device facts at each call,
 * keeping nothing, and looks the country up in two lists of codes.
 */
#include "kits/desktop/desktop_geolocation.h"

#include <algorithm>
#include <array>

#include "engine/runtime.h"

namespace Kits {
namespace {

constexpr std::array kMemberStates{"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES",
                                   "FI", "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU",
                                   "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};

/// Parts of the Union that have a country code of their own.
constexpr std::array kOutlyingRegions{"AX", "GF", "GP", "MF", "MQ", "RE", "YT"};

}  // namespace

// An unknown country, which GetIsoCode gives as empty text, counts as Europe. "FR" is found in the
// first list, "RE" in the second and "US" in neither; the comparison is exact, so codes must be in
// upper case.
bool DesktopGeolocation::IsInEurope() const {
    const std::string country = GetIsoCode();
    const auto isHere = [&](const char* code) { return country == code; };
    return country.empty() || std::ranges::any_of(kMemberStates, isHere) ||
           std::ranges::any_of(kOutlyingRegions, isHere);
}

std::string DesktopGeolocation::GetIsoCode() const {
    return Engine::Runtime::Current().Device().country.value_or("");
}

std::string DesktopGeolocation::GetTimeZone() const {
    return Engine::Runtime::Current().Device().timeZone;
}

}  // namespace Kits
