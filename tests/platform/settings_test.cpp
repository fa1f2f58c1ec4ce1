#include "platform/settings.h"

#include <gmock/gmock.h>

#include "base/data/data_node.h"

using Platform::Settings;

TEST(SettingsTest, KeysAreReadInSnakeCaseAndAllAreOptional) {
    EXPECT_EQ(Settings::Parse("").device.install, Platform::InstallMode::Store);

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
