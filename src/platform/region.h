#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The locale that the user reads in, such as "fr_FR.UTF-8"; "C" when none is set.
std::string SystemLocale();

/// The name of the system's time zone, such as "Europe/Paris"; "UTC" when none is set.
std::string SystemTimeZone();

/// Local time less UTC, at this moment.
std::chrono::seconds SystemUtcOffset();

/// The language, named as `DeviceFacts::language` is. That of the "C" locale is English.
std::string LanguageOfLocale(std::string_view locale);

/// The ISO 3166 code of the country that the locale names, if it names one.
std::optional<std::string> CountryOfLocale(std::string_view locale);

/// The ISO 3166 code of the country that the time zone lies in, if it lies in one.
std::optional<std::string> CountryOfTimeZone(std::string_view timeZone);

}  // namespace Platform
