/*
 * Parses short YAML texts and checks either the values or the beginning of the DataError, which
 * gives the source, the line and the key. Settings::Parse takes a text and Settings::Load a file,
 * whose size is limited. The address test crosses every key that needs TLS with every accepted and
 * refused address.
 */
#include "platform/settings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/data/data_node.h"
#include "support/temporary_folder.h"

using Platform::Settings;

TEST(SettingsTest, KeysAreReadInSnakeCaseAndAllAreOptional) {
    EXPECT_EQ(Settings::Parse("").device.install, Platform::InstallMode::Store);

    // The country is turned into capitals, "007" stays a text and keeps its zeros, and "logs:"
    // without a value counts as left out.
    const Settings settings = Settings::Parse(
        "device: {install: adhoc, country: fr}\nca_file: ca.pem\nanalytics: {key_password: "
        "007}\nlogs:");
    EXPECT_EQ(settings.device.install, Platform::InstallMode::AdHoc);
    EXPECT_EQ(settings.device.country, "FR");
    EXPECT_EQ(settings.caFile, "ca.pem");
    EXPECT_EQ(settings.analytics.keyPassword, "007");
}

TEST(SettingsTest, AMistakeNamesItsLineAndKey) {
    for (const auto& [yaml, start] : {std::pair{"\ndevise: {}", "settings:2: devise: "},
                                      {"device:\n  install: beta", "settings:2: install: "},
                                      {"device: {country: France}", "settings:1: device: country"},
                                      {"logs: here", "settings:1: logs: "},
                                      {"files: &a [*a]", "settings:1: files: "}}) {
        EXPECT_THAT([text = yaml] { Settings::Parse(text); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(start)));
    }
}

TEST(SettingsTest, AddressesThatAreSentSecretsMustUseTlsButOnThisMachine) {
    // These are fmt patterns, so doubled braces stand for single ones: the first becomes
    // analytics: {token_url: '...'}. The quotes keep the brackets of an IPv6 address from being
    // read as a YAML list.
    const std::vector<std::pair<const char*, const char*>> secretKeys = {
        {"analytics: {{token_url: '{}'}}", "analytics: token_url"},
        {"analytics: {{publish_url: '{}'}}", "analytics: publish_url"},
        {"logs: {{url: '{}'}}", "logs: url"},
        {"backend: {{identities_url: '{}'}}", "backend: identities_url"}};
    // Plain http is accepted for localhost, for ::1 and for the whole range that begins with 127,
    // and neither scheme nor host depends on upper or lower case.
    const std::vector<const char*> safe = {"https://vantle.test/token",   "HTTPS://vantle.test",
                                           "http://127.0.0.1:8080/token", "http://127.40.0.9/",
                                           "http://localhost:8080",       "HTTP://LocalHost/",
                                           "http://[::1]:8080/token"};
    const std::vector<const char*> unsafe = {"http://vantle.test/token",
                                             "http://localhost.example.com/",
                                             "http://127.0.0.1.evil.test/",
                                             "http://localhost@vantle.test/",
                                             "http://128.0.0.1/",
                                             "http://[::2]/",
                                             "ftp://127.0.0.1/",
                                             "vantle.test/token"};
    for (const auto& [yaml, name] : secretKeys) {
        for (const char* url : safe) {
            // fmt checks a literal pattern while compiling; this one is chosen at run time, which
            // fmt::runtime has to state.
            EXPECT_NO_THROW(Settings::Parse(fmt::format(fmt::runtime(yaml), url))) << url;
        }
        for (const char* url : unsafe) {
            EXPECT_THAT([&] { Settings::Parse(fmt::format(fmt::runtime(yaml), url)); },
                        testing::ThrowsMessage<DataError>(testing::StartsWith(
                            fmt::format("settings:1: {} must be an https address", name))))
                << url;
        }
    }
    // The rule belongs to the listed keys: the geolocation address may use plain http to another
    // host.
    EXPECT_EQ(Settings::Parse("geolocation: {url: 'http://vantle.test/'}").geolocation.url,
              "http://vantle.test/");
}

TEST(SettingsTest, AFileLargerThanAnyRealOneIsRefusedAsItIsRead) {
    const TemporaryFolder folder;
    // The closing "#" opens a YAML comment, so the spaces added below change the size but not the
    // settings. The file comes to exactly 262,144 bytes and loads; one more space is refused.
    const std::string accounts = "staff: {accounts: [a]}\n#";
    const std::string largest = accounts + std::string(256 * 1024 - accounts.size(), ' ');
    EXPECT_EQ(Settings::Load(folder.Write("largest.yaml", largest)).staff.accounts.at(0), "a");

    for (const std::filesystem::path& file :
         {folder.Write("larger.yaml", largest + ' '), std::filesystem::path("/dev/zero")}) {
        EXPECT_THAT([&] { Settings::Load(file); },
                    testing::ThrowsMessage<DataError>(
                        file.string() + ": the settings file is larger than 256 KiB"));
    }
}
