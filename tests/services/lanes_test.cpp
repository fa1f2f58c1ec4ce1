/*
 * Tests the lane file that is generated for a release: only its owner may read and write it,
 * values are escaped as Ruby text, and no password is logged. The same settings are used twice,
 * first without the password variable and then with it.
 */
#include "core/settings/application_controller.h"
#include "platform/files.h"
#include "services/buildtools/fastlane_file_generator.h"
#include "support/kit_test.h"
#include "support/scoped_variable.h"

using Pelkor::Services::DevTools::FastFile::FastlaneFileGenerator;
using Pelkor::Services::Tessary::ApplicationController;
using testing::HasSubstr;
using testing::Not;
using LanesTest = KitTest;

TEST_F(LanesTest, TheLaneFileIsPrivateItsValuesAreEscapedAndNoPasswordIsLogged) {
    Launch();
    const auto app = ApplicationController::GetSelectedApplication();
    // Looks like a placeholder of the template, but has to come out as plain text and not be
    // filled in.
    app->Name = "{{KEY_STORE_PASSWORD}}";
    app->StoreConfig.AndroidKeyStorePassword = "hush\"#{`id`}\\$1\n";
    const auto file = dataFolder.Path() / "new/Fastfile";
    const auto create = [&] {
        FastlaneFileGenerator::CreateFastFile(*app, "main", file, "Lanes/Fastfile");
    };
    // Without the store password nothing is generated, and the message names both the setting and
    // the variable that can supply it.
    EXPECT_THAT(create,
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    HasSubstr("lanes.store_password"), HasSubstr("QUILLFEN_STORE_PASSWORD"))));

    const ScopedVariable password("QUILLFEN_STORE_PASSWORD", "hush-hush");
    create();
    const std::string script = Platform::ReadFile(file);
    // In double-quoted Ruby text #{ would start an expression and a bare quote would end the text,
    // so both are escaped, and the line break becomes \x0A.
    EXPECT_THAT(script, HasSubstr(R"(key.password" => "hush\"\#\{`id`\}\\$1\x0A")"));
    EXPECT_THAT(script, HasSubstr(R"(key.alias" => "quillfen")"));
    EXPECT_THAT(script, HasSubstr(R"(app_name = "\{\{KEY_STORE_PASSWORD\}\}")"));
    EXPECT_THAT(script, Not(HasSubstr("{{")));
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), owner_read | owner_write);
    // Both passwords begin with "hush", so one search covers them.
    EXPECT_THAT(TakeLines(Log::Level::Info), testing::Each(Not(HasSubstr("hush"))));
}
