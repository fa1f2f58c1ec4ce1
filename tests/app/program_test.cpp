#include <algorithm>
#include <csignal>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/json/json.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "support/loopback_server.h"
#include "support/virtual_display.h"

namespace {

using testing::HasSubstr;
using Arguments = std::vector<std::string>;

class ProgramTest : public testing::Test {
protected:
    ChildProcess Start(Arguments arguments = {}) const {
        arguments.insert(arguments.begin(), {Platform::ExecutableFolder() / "quillfen",
                                             "--data-dir", folder / "data"});
        return ChildProcess(arguments);
    }

    void ExpectRefusal(const Arguments& arguments, int status, const std::string& word) const {
        ChildProcess game = Start(arguments);
        EXPECT_EQ(game.AwaitExit(), status) << word;
        EXPECT_THAT(game.Output(), HasSubstr(word));
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }

    /// Starts the game with the settings, and quits it once the home screen has logged its first
    /// line, and the log service, when given, has heard from it.
    void LaunchAndQuit(const std::string& settings, const LoopbackServer* service = nullptr) const {
        ChildProcess game = Start({"--settings", folder.Write("settings.yaml", settings)});
        game.AwaitOutput("Start Waiting");
        if (service != nullptr) {
            EXPECT_TRUE(service->WaitForRequests(1));
        }
        game.Signal(SIGTERM);
        EXPECT_EQ(game.AwaitExit(), 0) << game.Output();
    }

    /// The stored records whose keys hold the text.
    std::vector<std::string> StoredUnder(std::string_view text) const {
        const auto store = Platform::KeyValueStore::Open(folder / "data");
        std::vector<std::string> records;
        for (const std::string& key : store->Keys()) {
            if (key.find(text) != std::string::npos) {
                records.push_back(*store->GetText(key));
            }
        }
        return records;
    }

    static std::string AwaitWindow() {
        return VirtualDisplay::Do(
            "search --sync --onlyvisible --name ^Quillfen$ getwindowgeometry");
    }

    TemporaryFolder folder;
    ScopedVariable noDisplay{"DISPLAY", std::nullopt};
    ScopedVariable noWayland{"WAYLAND_DISPLAY", std::nullopt};
    ScopedVariable noDriver{"SDL_VIDEODRIVER", std::nullopt};
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, word] :
         {std::pair("--help", "--seed"), {"--version", "Quillfen 1"}}) {
        ChildProcess game = Start({option});
        EXPECT_EQ(game.AwaitExit(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(word));
    }
}

TEST_F(ProgramTest, ABadOptionOrSettingIsNamedInOneLineWithStatusTwo) {
    ExpectRefusal({"--volume"}, 2, "--volume");
    ExpectRefusal({"--seed", "-1"}, 2, "--seed");
    ExpectRefusal({"--size", "540"}, 2, "--size");
    ExpectRefusal({"--size", "0x960"}, 2, "--size");
    ExpectRefusal({"--settings", folder / "absent.yaml"}, 2, "absent.yaml");
    ExpectRefusal({"--settings", folder.Write("bad.yaml", "device: {instal: store}")}, 2, "instal");
}

TEST_F(ProgramTest, WithoutADisplayItPointsToXvfb) {
    ExpectRefusal({}, 1, "xvfb-run ./play");
}

TEST_F(ProgramTest, ADataFolderThatAnotherCopyHoldsIsRefused) {
    const auto held = Platform::KeyValueStore::Open(folder / "data");
    ExpectRefusal({}, 1, folder / "data");
}

TEST_F(ProgramTest, ItOpensItsWindowAndQuitsCleanlyOnEitherSignal) {
    const VirtualDisplay display;
    for (const int signal : {SIGINT, SIGTERM}) {
        ChildProcess game = Start();
        EXPECT_THAT(AwaitWindow(), HasSubstr("540x960"));
        game.Signal(signal);
        EXPECT_EQ(game.AwaitExit(), 0) << game.Output();
    }
}

TEST_F(ProgramTest, OnASmallScreenTheWindowShrinksAndKeepsItsShape) {
    const VirtualDisplay display("640x480");
    const ChildProcess game = Start();
    EXPECT_THAT(AwaitWindow(), HasSubstr("248x441"));
}

TEST_F(ProgramTest, TheLanesToolWritesBothScriptsWithThePasswordsThatItIsGiven) {
    const ScopedVariable noStorePassword("QUILLFEN_STORE_PASSWORD", std::nullopt);
    const ScopedVariable noKeyPassword("QUILLFEN_KEY_STORE_PASSWORD", std::nullopt);
    const std::filesystem::path tool = Platform::ExecutableFolder() / "quillfen-lanes";
    const std::filesystem::path output = folder / "lanes";
    ChildProcess refused({tool, "--output", output});
    EXPECT_EQ(refused.AwaitExit(), 1);
    EXPECT_THAT(refused.Output(), HasSubstr("QUILLFEN_KEY_STORE_PASSWORD"));
    EXPECT_FALSE(std::filesystem::exists(output));

    const std::string settings = "lanes: {store_password: hush-one, key_store_password: hush-two}";
    ChildProcess lanes({tool, "--settings", folder.Write("lanes.yaml", settings), "--output",
                        output, "--team-id", "T1"});
    EXPECT_EQ(lanes.AwaitExit(), 0) << lanes.Output();
    EXPECT_THAT(lanes.Output(), testing::Not(HasSubstr("hush")));
    EXPECT_THAT(Platform::ReadFile(output / "Fastfile"),
                testing::AllOf(HasSubstr(R"(store.password" => "hush-one")"),
                               HasSubstr(R"(key.password" => "hush-two")")));
    EXPECT_THAT(Platform::ReadFile(output / "Appfile"), HasSubstr(R"(team_id("T1"))"));
}

TEST_F(ProgramTest, AStaffInstallUploadsItsLastLaunchsLinesAndAPlayersSendsNothing) {
    const VirtualDisplay display;
    LoopbackServer service(LoopbackServer::Scheme::Https);
    service.On("/api/public/logs/save", {.body = "{}"});
    const std::string logs = fmt::format("logs: {{url: \"{}\"}}\nca_file: {}\n", service.Url(),
                                         service.CaFile().string());

    LaunchAndQuit("device: {install: store}\n" + logs);
    LaunchAndQuit("device: {install: store}\n" + logs);
    EXPECT_THAT(service.Requests(), testing::IsEmpty());
    EXPECT_THAT(StoredUnder("OnlineLogger"), testing::IsEmpty());

    LaunchAndQuit("device: {install: development}\n" + logs);
    const std::vector<std::string> sessions = StoredUnder("OnlineLogger_CachedLogs_");
    ASSERT_THAT(sessions, testing::SizeIs(1));
    const Json lines = Json::Parse(sessions[0])["data"][0]["logs"];
    EXPECT_THAT(lines.ToString(), HasSubstr(R"("type":"app")"));

    LaunchAndQuit("device: {install: development}\n" + logs, &service);
    const std::vector<ServedRequest> uploads = service.Requests();
    ASSERT_THAT(uploads, testing::SizeIs(1));
    EXPECT_EQ(uploads[0].Field("logs"), lines.ToString());
    EXPECT_THAT(StoredUnder("OnlineLogger_CachedLogs_"),
                testing::Not(testing::Contains(sessions[0])));
}

}  // namespace
