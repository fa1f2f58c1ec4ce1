#include "core/network/back_end.h"
#include "core/settings/application_controller.h"
#include "core/settings/application_settings.h"
#include "core/settings/qtr_settings.h"
#include "core/settings/symbols_manager.h"
#include "core/settings/workspace_settings.h"
#include "core/singletons/appstore_handler.h"
#include "core/singletons/vantle_static_data.h"
#include "core/staff/pelkorer_checker.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "support/kit_test.h"

using namespace Pelkor::Services::Tessary;
using Pelkor::Services::DevTools::SymbolsManager;
using Pelkor::Services::DevTools::Request::BackEnd;
using Pelkor::Services::DevTools::Request::FormFile;
using Pelkor::Services::ExternalServices::PelkorerChecker::PelkorerChecker;
using Pelkor::Tools::AppstoreHandler;
using Pelkor::Tools::VantleData::VantleStaticData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class KitSettingsTest : public KitTest {
protected:
    KitSettingsTest() { Launch(); }
};

struct AcceptingBackEnd final : BackEnd {
    Answer UpdateApplication(const std::string& /*route*/, const Json& application,
                             const std::optional<FormFile>& /*file*/) override {
        posted = application;
        return Answer::Resolved();
    }

    Json posted;
};

}  // namespace

TEST_F(KitSettingsTest, ASceneSingletonIsCreatedOnceKeptAndRefusedAfterQuitting) {
    const AppstoreHandler* handler = AppstoreHandler::Instance();
    EXPECT_EQ(AppstoreHandler::Instance(), handler);
    EXPECT_EQ(handler->Owner().Name(), "~AppstoreHandler");
    EXPECT_NE(handler->Owner().GetScene(), &Engine::Scenes::Active());

    runtime->Quit();
    EXPECT_EQ(AppstoreHandler::Instance(), nullptr);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("AppstoreHandler")));
}

TEST_F(KitSettingsTest, AConfigurationAssetIsEmptyUnlessPackaged) {
    EXPECT_EQ(VantleStaticData::Get("motd", "default"), "default");

    files["config/VantleData/VantleStaticData.yaml"] =
        "{type: VantleStaticData, data: {motd: '[1]'}}";
    Launch();
    EXPECT_EQ(VantleStaticData::GetJSON("motd")[0].AsInt(), 1);
}

TEST_F(KitSettingsTest, SavingTheWorkspaceSwitchesItsBuildSymbols) {
    WorkspaceSettings& workspace = WorkspaceSettings::Get();
    workspace.Save(Json::Parse(R"({"customSymbols":{"A":true,"C":true}})"));
    workspace.Save(Json::Parse(
        R"({"environment":"LOCAL","localIP":"10.0.0.2","customSymbols":{"A":true,"B":false}})"));

    EXPECT_EQ(workspace.ToJSON().ToString(),
              R"({"environment":"LOCAL","requestTimeout":5000,"buildTeamName":"Pelkor",)"
              R"("customSymbols":["A","B"],"localIP":"10.0.0.2"})");
    EXPECT_THROW(SymbolsManager::Get().AddIndependentSymbols({"D", "D"}), std::invalid_argument);
    EXPECT_EQ(SymbolsManager::Get().ToJSON().ToString(),
              R"({"independentSymbols":{"A":true,"C":false,"B":false},)"
              R"("dependentSymbols":{"ENVIRONMENT":"VK_LOCAL"}})");
    EXPECT_EQ(workspace.GetUrl(), "http://10.0.0.2:3000");
    EXPECT_THAT([&] { workspace.GetUrl(ENVIRONMENT::PRODUCTION); },
                ThrowsMessage<std::runtime_error>(HasSubstr("backend.host")));
}

TEST_F(KitSettingsTest, AnUpdateKeepsTheVersionResetsTheRestAndNeedsASelection) {
    const auto backEnd = std::make_shared<AcceptingBackEnd>();
    runtime->Provide<BackEnd>(backEnd);
    ApplicationSettings::Instance().Set("broken", "[");
    ApplicationController::CacheApp(
        Json::Parse(R"({"slug":"b","name":"B","versionNumber":"1.2.3","buildNumber":4})"), true,
        false);
    EXPECT_EQ(ApplicationController::SelectApplication("broken"), nullptr);

    const auto updated = Await(ApplicationController::UpdateApplication(
        Json::Object({{"slug", "b"}, {"OrganizationSlug", "other"}})));
    EXPECT_EQ(updated->GetAndroidVersionCode(), 1020304);
    EXPECT_THAT(backEnd->posted.ToString(),
                testing::StartsWith(R"({"name":null,"slug":"b","OrganizationSlug":"other",)"));
    EXPECT_THAT(ApplicationSettings::Instance().GetOrganizationsSlug(),
                ElementsAre("pelkor", "other"));

    ApplicationController::DeselectApplication();
    EXPECT_EQ(AwaitError(ApplicationController::UpdateApplication({})),
              "No application is selected");
}

TEST_F(KitSettingsTest, StaffAreKnownByChannelInstallOrAccount) {
    using enum Platform::InstallMode;
    options.settings.staff.accounts = {"G:123", ""};
    for (const auto& [identifier, install, player, isStaff] :
         {std::tuple{"com.pelkor.game", Store, "", false},
          {"com.pelkor.game", Enterprise, "G:12", false},
          {"com.pelkor.quota", Unknown, "", false},
          {"com.pelkor.ota", Store, "", true},
          {"com.pelkor.game", Store, "G:123", true},
          {"com.pelkor.game", Development, "", true},
          {"com.pelkor.game", AdHoc, "", true},
          {"com.pelkor.game", Editor, "", true}}) {
        options.device.identifier = identifier;
        options.device.install = install;
        Launch();
        EXPECT_EQ(PelkorerChecker::IsPelkorer(player), isStaff) << identifier << ' ' << player;
    }
}

TEST_F(KitSettingsTest, ABuildThatMakesEveryPlayerStaffShowsOneWarningKeptAcrossLoads) {
    const auto warnings = [] {
        std::vector<Engine::Text*> found;
        for (Engine::Text* text : Engine::FindComponents<Engine::Text>()) {
            if (text->text.starts_with("STAFF BUILD")) {
                found.push_back(text);
            }
        }
        return found;
    };
    PelkorerChecker::OnGameStartStatic();
    PlayFrames();
    EXPECT_THAT(warnings(), testing::IsEmpty());
    EXPECT_FALSE(PelkorerChecker::IsPelkorer());

    files["config/IsPelkorer/IsPelkorerSettings.yaml"] =
        "{type: IsPelkorerSettings, enforceAndroid: true}";
    Launch();
    PelkorerChecker::OnGameStartStatic();
    PlayFrames();
    ASSERT_THAT(warnings(), testing::SizeIs(1));
    EXPECT_EQ(warnings()[0]->Owner().GetScene(), Engine::Scenes::All().back());
    EXPECT_NE(warnings()[0]->Owner().GetScene(), &Engine::Scenes::Active());
    EXPECT_TRUE(PelkorerChecker::IsPelkorer());
}
