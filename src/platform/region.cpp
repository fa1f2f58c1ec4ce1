/*
 * Works out the user's locale, language, country and time zone from environment variables and the
 * system's zone files. `SystemLocale` and `SystemTimeZone` find the raw names, which the
 * `LanguageOf` and `CountryOf` functions can then interpret. Nothing is cached, so each call reads
 * its sources afresh.
 */
#include "platform/region.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "base/text/strings.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kZonesFolder = "/usr/share/zoneinfo";

struct Language {
    std::string_view code;
    std::string_view name;
};

// A code may be a language alone or a language with its country. The full form is looked up first,
// so "zh_TW" gives ChineseTraditional although "zh" is listed earlier.
constexpr Language kLanguages[] = {
    {"af", "Afrikaans"},
    {"ar", "Arabic"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"bs", "SerboCroatian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"et", "Estonian"},
    {"eu", "Basque"},
    {"fi", "Finnish"},
    {"fo", "Faroese"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"hr", "SerboCroatian"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"is", "Icelandic"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lt", "Lithuanian"},
    {"lv", "Latvian"},
    {"nb", "Norwegian"},
    {"nl", "Dutch"},
    {"nn", "Norwegian"},
    {"no", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"sr", "SerboCroatian"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"zh", "Chinese"},
    {"zh_CN", "ChineseSimplified"},
    {"zh_SG", "ChineseSimplified"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_TW", "ChineseTraditional"},
    {"C", "English"},
    {"POSIX", "English"},
};

/// "fr_FR" of "fr_FR.UTF-8@euro".
std::string_view WithoutEncoding(std::string_view locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}

/// "Europe/Paris" of a path to that zone's file; anything else as it is.
std::string ZoneName(std::string_view path) {
    constexpr std::string_view kMarker = "zoneinfo/";
    const std::size_t marker = path.rfind(kMarker);
    return std::string(marker == path.npos ? path : path.substr(marker + kMarker.size()));
}

std::optional<std::string> ListedCountry(const std::string& table, std::string_view timeZone) {
    for (const std::string& line : Strings::Split(table, '\n')) {
        // The columns are the country, the coordinates and the zone.
        const std::vector<std::string> columns = Strings::Split(line, '\t');
        // The column count is checked before the zone is read, which lets blank or short lines
        // pass by.
        if (!line.starts_with('#') && columns.size() >= 3 && columns[2] == timeZone) {
            return columns[0];
        }
    }
    return std::nullopt;
}

}  // namespace

std::string SystemLocale() {
    // The order is that of POSIX: `LC_ALL` overrides the category, and `LANG` is the default.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto locale = EnvironmentVariable(name)) {
            return *locale;
        }
    }
    return "C";
}

std::string SystemTimeZone() {
    std::string zone = EnvironmentVariable("TZ").value_or("");
    // POSIX allows a colon before the name, as in ":Europe/Paris".
    if (zone.starts_with(':')) {
        zone.erase(0, 1);
    }
    // That path names no zone itself, but the link behind it usually does.
    if (zone.empty() || zone == "/etc/localtime") {
        std::error_code notALink;
        // With an error code, a plain file or a missing one gives an empty path instead of an
        // exception, and the next source is tried.
        zone = fs::read_symlink("/etc/localtime", notALink).string();
    }
    if (zone.empty()) {
        zone = TryReadFile("/etc/timezone").value_or("UTC");
    }
    // A zone read from a text file may end in a newline, hence the trimming.
    return ZoneName(Strings::Trim(zone));
}

std::chrono::seconds SystemUtcOffset() {
    // `localtime_r` need not look at `TZ` by itself. The offset is in seconds east of UTC and
    // includes summer time: 7200 for Paris in July.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

std::string LanguageOfLocale(std::string_view locale) {
    const std::string_view whole = WithoutEncoding(locale);
    // "de_AT" is not listed, so the second round finds "de". Without an underscore both rounds try
    // the same code.
    for (const std::string_view code : {whole, whole.substr(0, whole.find('_'))}) {
        const auto* language = std::ranges::find(kLanguages, code, &Language::code);
        if (language != std::end(kLanguages)) {
            return std::string(language->name);
        }
    }
    return "Unknown";
}

std::optional<std::string> CountryOfLocale(std::string_view locale) {
    const std::vector<std::string> pieces = Strings::Split(WithoutEncoding(locale), '_');
    // "en_US" passes; "C" has no country, "es_419" names a region of three digits, and
    // "zh_Hant_TW" has three pieces, so these give none.
    if (pieces.size() != 2 || pieces[1].size() != 2) {
        return std::nullopt;
    }
    return Strings::ToUpper(pieces[1]);
}

std::optional<std::string> CountryOfTimeZone(std::string_view timeZone) {
    const fs::path zones = kZonesFolder;
    // An unreadable table counts as empty, and then no country is found.
    const std::string table = TryReadFile(zones / "zone.tab").value_or("");
    if (auto country = ListedCountry(table, timeZone)) {
        return country;
    }
    // A former name, such as Europe/Kiev, is a link to the present one.
    std::error_code unknownZone;
    // `canonical` follows the link to the present zone's file, and `ZoneName` cuts the folder off
    // again to match the table. For an unknown zone the error code prevents a throw.
    return ListedCountry(table, ZoneName(fs::canonical(zones / timeZone, unknownZone).string()));
}

}  // namespace Platform
