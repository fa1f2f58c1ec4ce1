/*
 * Runs device detection under chosen TZ and LC_ALL values and compares the country, language and
 * UTC offset that come back. DetectIn sets both variables around a single detection, so each case
 * states its whole environment. The identifier test takes the environment as it finds it and
 * compares two detections with each other and with the machine's own id file.
 */
#include "platform/device_facts.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/scoped_variable.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

DeviceFacts DetectIn(const char* timeZone, const char* locale) {
    // Both guards need names: an unnamed temporary would end with its own statement, before
    // DetectDevice runs.
    const ScopedVariable zoneVariable("TZ", timeZone);
    const ScopedVariable localeVariable("LC_ALL", locale);
    return DetectDevice();
}

TEST(DeviceFacts, TheCountryComesFromTheTimeZoneElseTheLocale) {
    const struct {
        const char* timeZone;
        const char* locale;
        std::optional<std::string> country;
        const char* language;
    } cases[] = {
        {"Europe/Paris", "en_US.UTF-8", "FR", "English"},
        {":/usr/share/zoneinfo/Europe/Oslo", "nb_NO", "NO", "Norwegian"},
        {"Europe/Kiev", "C.UTF-8", "UA", "English"},
        {"UTC", "de_AT@euro", "AT", "German"},
        {"UTC", "zh_TW.UTF-8", "TW", "ChineseTraditional"},
        {"Nowhere/Land", "eo", std::nullopt, "Unknown"},
    };
    // The zone outranks the locale: Europe/Paris with en_US gives FR, not US. UTC belongs to no
    // country, so de_AT@euro decides and gives AT. The language comes from the locale in either
    // case.
    for (const auto& [timeZone, locale, country, language] : cases) {
        const DeviceFacts facts = DetectIn(timeZone, locale);
        EXPECT_EQ(facts.country, country) << timeZone;
        EXPECT_EQ(facts.language, language) << locale;
    }
}

TEST(DeviceFacts, TheOffsetIsLocalTimeLessUtc) {
    // Neither zone observes daylight saving time, so the expected offsets hold on whatever day the
    // test runs.
    EXPECT_EQ(DetectIn("Asia/Kolkata", "C").utcOffset, 5h + 30min);
    EXPECT_EQ(DetectIn("America/Bogota", "C").utcOffset, -5h);
}

TEST(DeviceFacts, TheUniqueIdentifierIsSteadyAndNotTheMachinesOwn) {
    const std::string identifier = DetectDevice().uniqueIdentifier;
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(identifier, DetectDevice().uniqueIdentifier);
    EXPECT_NE(identifier, DeviceFacts().uniqueIdentifier);
    // The file ends in a line break, so a plain comparison would call the two different even if
    // all 32 digits agreed; the prefix check does not.
    EXPECT_FALSE(TryReadFile("/etc/machine-id").value_or("").starts_with(identifier));
}

}  // namespace
}  // namespace Platform
