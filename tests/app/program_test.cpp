/*
 * Runs the built quillfen and quillfen-lanes programs as child processes and judges them from
 * outside: by exit status, output, window size, the store they leave behind and the requests that
 * loopback servers receive. The fixture gives a test its own folder and an environment without a
 * display; a test that needs a window makes a VirtualDisplay before it starts the game. Mouse
 * helpers act on that window and then look for words in the game's output. The store is read only
 * while no game is running, since one process at a time may hold a data folder.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/json/json.h"
#include "platform/crypto/base64.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "support/another_user.h"
#include "support/hostile_yaml.h"
#include "support/loopback_server.h"
#include "support/test_keys.h"
#include "support/virtual_display.h"

namespace {

using namespace testing;
using Arguments = std::vector<std::string>;

class ProgramTest : public testing::Test {
protected:
    // Puts the program's path and the data folder in front of the caller's options. Games started
    // one after another in a test therefore share one store.
    ChildProcess Start(Arguments arguments = {}) const {
        arguments.insert(arguments.begin(), {Platform::ExecutableFolder() / "quillfen",
                                             "--data-dir", folder / "data"});
        return ChildProcess(arguments);
    }

    void ExpectRefusal(const Arguments& arguments, int status, const std::string& word) const {
        ChildProcess game = Start(arguments);
        ExpectRefused(game, status, word);
    }

    // Takes a process that is already started, so that a test with a command line of its own can
    // use it too. The wait comes first, so that the output is complete when it is read.
    static void ExpectRefused(ChildProcess& game, int status, const std::string& word) {
        EXPECT_EQ(game.AwaitExit(), status) << word;
        EXPECT_THAT(game.Output(), HasSubstr(word));
        // Counts line ends: a message without a final newline gives 0 and a two-line message gives
        // 2, and both fail.
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }

    /// Starts the game with the settings, and quits it once the home screen has logged its first
    /// line, and the log service, when given, has heard from it.
    void LaunchAndQuit(const std::string& settings, const LoopbackServer* service = nullptr) const {
        ChildProcess game = Start({"--settings", folder.Write("settings.yaml", settings)});
        game.AwaitOutput("Start Waiting");
        if (service != nullptr) {
            // A failed expectation does not leave the function, so the game is still told to quit
            // below.
            EXPECT_TRUE(service->WaitForRequests(1));
        }
        game.Signal(SIGTERM);
        // Status 0 means that the game handled SIGTERM itself. A child that a signal ends reports
        // 128 plus the signal's number, as the kill test expects for SIGKILL.
        EXPECT_EQ(game.AwaitExit(), 0) << game.Output();
    }

    /// The stored records whose keys hold the text.
    std::vector<std::string> StoredUnder(std::string_view text) const {
        // Held only until this function returns. A test calls it between launches, because the
        // game refuses a folder that is still held elsewhere.
        const auto store = Platform::KeyValueStore::Open(folder / "data");
        std::vector<std::string> records;
        for (const std::string& key : store->Keys()) {
            if (key.find(text) != std::string::npos) {
                // The searched text must match only keys that hold text, since an integer record
                // has no text to dereference.
                records.push_back(*store->GetText(key));
            }
        }
        return records;
    }

    static std::string AwaitWindow() {
        // With --sync the search blocks until a visible window matches, so this also serves as the
        // wait for the window. The anchors in the pattern keep out windows whose titles merely
        // contain the name.
        return VirtualDisplay::Do(
            "search --sync --onlyvisible --name ^Quillfen$ getwindowgeometry");
    }

    /// Taps a point of the 540x960 window until the game has said the text. Buttons ignore taps
    /// while they come in, so a single one may go unheard.
    static void TapUntil(const ChildProcess& game, int x, int y, std::string_view text) {
        // The output is looked at before each tap, so nothing is tapped if the text is already
        // there and tapping stops once it appears. The pauses add up to 30 seconds at most: 100
        // taps of 300 ms.
        for (int tap = 0; tap < 100 && game.Output().find(text) == std::string::npos; ++tap) {
            VirtualDisplay::Do(
                fmt::format("search --sync --onlyvisible --name ^Quillfen$ mousemove --window %1 "
                            "{} {} click 1",
                            x, y));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        game.AwaitOutput(text);
    }

    /// Dashes up the level, whichever way the player's group of the test "Controls" aims.
    static void DashForward(const ChildProcess& game) {
        // The group must have been logged before this call; without that line the drag goes the
        // way of the other group.
        const bool isPush = game.Output().find("ab controls push") != std::string::npos;
        const int from = isPush ? 760 : 600;
        const int to = isPush ? 600 : 760;
        // The button is held while the pointer passes three points, with pauses that spread the
        // drag over several frames. For the push group y goes 760, 680, 600, which is up the
        // screen; otherwise it goes 600, 680, 760.
        VirtualDisplay::Do(
            fmt::format("search --sync --onlyvisible --name ^Quillfen$ "
                        "mousemove --window %1 270 {} mousedown 1 sleep 0.2 "
                        "mousemove --window %1 265 {} sleep 0.2 "
                        "mousemove --window %1 260 {} sleep 0.5 mouseup 1",
                        from, (from + to) / 2, to));
    }

    TemporaryFolder folder;
    // These three are unset before a test's body runs, so a desktop on the developer's machine
    // cannot stand in for a missing display.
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
    ExpectRefusal({"--settings", folder.Write("clear.yaml", "logs: {url: 'http://vantle.test'}")},
                  2, "logs: url must be an https address");
    // The expected message gives the file, the line and the key at which the limit of 100000
    // values is passed.
    ExpectRefusal({"--settings", folder.Write("bomb.yaml", AliasesThatMultiply(9))}, 2,
                  "bomb.yaml:5: a4: holds more than 100000 values");
    // This device never reports an end of file, so the refusal can only come from a limit that is
    // applied while reading.
    ExpectRefusal({"--settings", "/dev/zero"}, 2, "/dev/zero: the settings file is larger than");
}

TEST_F(ProgramTest, ADataFolderThatIsNamedEmptyOrLacksAWholePathIsRefused) {
    const std::string quillfen = Platform::ExecutableFolder() / "quillfen";
    // Built by hand because Start always passes the fixture's own data folder.
    ChildProcess named({quillfen, "--data-dir", ""});
    ExpectRefused(named, 2, "--data-dir: the folder's name is empty");

    if (!MayBecomeAnotherUser()) {
        GTEST_SKIP() << "Only root may become a user that the password file does not know";
    }
    const std::string stranger = std::to_string(kStranger);
    // With both variables removed and a user id that has no entry in the password file, there is
    // no home folder left to derive a data folder from. The status is 1 here, unlike the 2 for a
    // bad option.
    ChildProcess homeless({"setpriv", "--reuid=" + stranger, "--regid=" + stranger,
                           "--clear-groups", "env", "-u", "HOME", "-u", "XDG_DATA_HOME", quillfen});
    ExpectRefused(homeless, 1, "set XDG_DATA_HOME or HOME, or pass --data-dir");
}

TEST_F(ProgramTest, WithoutADisplayItPointsToXvfb) {
    ExpectRefusal({}, 1, "xvfb-run ./play");
}

TEST_F(ProgramTest, ADataFolderThatAnotherCopyHoldsIsRefused) {
    // The test process plays the other copy. The store stays in a named variable so that it is
    // still open when the game tries to use the folder.
    const auto held = Platform::KeyValueStore::Open(folder / "data");
    ExpectRefusal({}, 1, folder / "data");
}

TEST_F(ProgramTest, ItOpensItsWindowAndQuitsCleanlyOnEitherSignal) {
    const VirtualDisplay display;
    // Both games use one display and one data folder, so the first must have exited before the
    // second starts; otherwise AwaitWindow could find the old window.
    for (const int signal : {SIGINT, SIGTERM}) {
        ChildProcess game = Start();
        EXPECT_THAT(AwaitWindow(), HasSubstr("540x960"));
        game.Signal(signal);
        EXPECT_EQ(game.AwaitExit(), 0) << game.Output();
    }
}

/// The peer of the game's own analytics: it grants a token for an assertion that the key it made
/// has signed, and takes a publish only with the latest token.
class AnalyticsPeer {
public:
    static constexpr const char* kProject = "quillfen-test";
    static constexpr const char* kPassword = "opensesame";

    AnalyticsPeer() {
        _server.On("/token", [this](const ServedRequest& request) {
            const std::string jwt = request.Field("assertion").value_or("");
            // The signature follows the last dot, and everything before that dot is what was
            // signed. For "a.b.c" the key checks "a.b" against the decoded "c". An assertion
            // without a dot gets status 400.
            const std::size_t dot = jwt.rfind('.');
            return dot != std::string::npos &&
                           _key.HasSigned(jwt.substr(0, dot),
                                          Platform::Base64::DecodeUrlSafe(jwt.substr(dot + 1)))
                       ? Reply{.body = fmt::format(R"({{"access_token":"granted{}"}})", ++tokens)}
                       : Reply{.status = 400};
        });
        _server.OnOthers([this](const ServedRequest& request) {
            // Only the newest token passes. After two grants that is "Bearer granted2", and
            // "granted1" gets 401. Before the first grant the wanted token is "granted0", which is
            // never handed out, as counting starts at 1.
            const bool isAllowed =
                request.Header("Authorization") == fmt::format("Bearer granted{}", tokens.load());
            return Reply{.status = isAllowed ? 200 : 401, .body = "{}"};
        });
    }

    /// Gives the game the key file, and the settings that lead to this peer.
    std::filesystem::path Settings(const TemporaryFolder& folder) const {
        // The key file is named after the project, and the settings below must give the same
        // project, the same password and the folder "files" that holds it.
        folder.Write(fmt::format("files/PubSubGCP/{}.p12", kProject),
                     _key.Pkcs12(kPassword, TestKey::Ciphers::Legacy));
        return folder.Write(
            "settings.yaml",
            fmt::format("device: {{country: US}}\nfiles: {}\nkits: {{log: true}}\n"
                        "analytics: {{project: {}, account: game@quillfen.test, key_password: {}, "
                        "token_url: '{}', scope: '{}', publish_url: '{}'}}\n",
                        (folder / "files").string(), kProject, kPassword, _server.Url("/token"),
                        _server.Url("/auth/pubsub"), _server.Url()));
    }

    /// The attributes of every message published to the topic, in order.
    std::vector<Json> Messages(const std::string& topic) const {
        std::vector<Json> messages;
        for (const ServedRequest& publish : _server.RequestsTo(
                 fmt::format("/v1/projects/{}/topics/{}:publish", kProject, topic))) {
            // One publish may carry several messages, so they are flattened into one list that
            // keeps their order.
            for (const Json& message : Json::Parse(publish.body)["messages"].Children()) {
                messages.push_back(message["attributes"]);
            }
        }
        return messages;
    }

    /// Whether an event of that name has been published within 20 seconds.
    bool AwaitEvent(const std::string& name) const {
        for (int look = 0; look < 200; ++look) {
            if (std::ranges::count(Names(), name) > 0) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Json& message : Messages("user_event")) {
            names.push_back(message["name"].Value());
        }
        return names;
    }

    // Raised by the token handler while the test goes on, hence atomic. It counts grants only; a
    // refused assertion leaves it as it is.
    std::atomic<int> tokens = 0;

private:
    TestKey _key;
    // Declared last so that it is destroyed first: its handlers use both the key and the token
    // counter.
    LoopbackServer _server;
};

TEST_F(ProgramTest, APlayedLevelIsPublishedAndQuittingSendsTheLastEventsAtOnce) {
    const AnalyticsPeer peer;
    const VirtualDisplay display;
    ChildProcess game = Start({"--settings", peer.Settings(folder), "--seed", "1"});
    AwaitWindow();
    TapUntil(game, 270, 810, "[social] start game");  // on the home screen, then the tutorial
    ASSERT_TRUE(peer.AwaitEvent("start game"));  // so that the level's end waits in a new batch
    DashForward(game);                           // and stands in a gunner's sight
    game.AwaitOutput("[social] game time");
    // Taken before the signal, so that it marks where the events sent on quitting begin.
    const std::size_t published = peer.Names().size();
    const auto quitting = std::chrono::steady_clock::now();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.AwaitExit(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::seconds(3));
    const std::vector<std::string> all = peer.Names();
    // Leaves out what had arrived before the signal. If 5 events were there then and 12 are there
    // now, the last 7 must include both names.
    EXPECT_THAT(std::vector(all.begin() + static_cast<std::ptrdiff_t>(published), all.end()),
                IsSupersetOf({"end game", "game time"}));

    // Events with other names may come in between, so the sequence is checked on these alone.
    const std::set<std::string> ofALevel{
        "open menu",      "close menu", "play skin",  "start game",   "death by bullet",
        "death by melee", "end game",   "game score", "game attempt", "game time"};
    std::vector<std::string> names;
    std::optional<Json> end;
    for (const Json& message : peer.Messages("user_event")) {
        if (ofALevel.contains(message["name"].Value())) {
            names.push_back(message["name"].Value());
        }
        // A later "end game" replaces an earlier one, so the last one is examined.
        end = message["name"].Value() == "end game" ? std::optional(message) : end;
    }
    // Asserted rather than expected, because the next check takes an iterator ten elements in.
    ASSERT_THAT(names, SizeIs(Ge(10)));
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 10),
                ElementsAre("open menu", "close menu", "open menu", "play skin", "start game",
                            AnyOf("death by bullet", "death by melee"), "end game", "game score",
                            "game attempt", "game time"));
    ASSERT_TRUE(end);
    // Compares the message's text, so the order of these first fields is checked along with their
    // values.
    EXPECT_THAT(end->ToString(),
                StartsWith(R"({"name":"end game","value":"1","score":"0","status":"FAIL",)"
                           R"("death_item":")"));
    EXPECT_EQ((*end)["completion"].Value(), "1");
    for (const char* key : {"death_chunk", "average_dash_kill", "average_aim_time",
                            "player_dash_count", "id", "user_id", "session_id"}) {
        EXPECT_TRUE(end->Has(key)) << key;
    }
    EXPECT_EQ((*end)["level"].Value(), "1");
    EXPECT_EQ((*end)["menu"].Value(), "Game");
    EXPECT_EQ(peer.Messages("user_property").at(0)["nb_sessions"].Value(), "1");

    // The peer would grant a new token for each valid assertion. One grant over at least two
    // batches shows that the game kept its token and used it again.
    EXPECT_EQ(peer.tokens, 1);
    // Neither the token, which contains "granted", nor the key file's password may turn up in the
    // game's output.
    EXPECT_THAT(game.Output(),
                Not(AnyOf(HasSubstr("error"), HasSubstr("granted"),
                          HasSubstr(AnalyticsPeer::kPassword), HasSubstr("eyJ0eXAi"))));
}

TEST_F(ProgramTest, OnASmallScreenTheWindowShrinksAndKeepsItsShape) {
    const VirtualDisplay display("640x480");
    const ChildProcess game = Start();
    // The shape is that of 540x960: 441 * 540 / 960 is about 248, and 441 fits into the screen's
    // 480 rows.
    EXPECT_THAT(AwaitWindow(), HasSubstr("248x441"));
}

TEST_F(ProgramTest, TheLanesToolWritesBothScriptsWithThePasswordsThatItIsGiven) {
    // Cleared so that passwords set in the developer's environment cannot let the first run
    // succeed.
    const ScopedVariable noStorePassword("QUILLFEN_STORE_PASSWORD", std::nullopt);
    const ScopedVariable noKeyPassword("QUILLFEN_KEY_STORE_PASSWORD", std::nullopt);
    const std::filesystem::path tool = Platform::ExecutableFolder() / "quillfen-lanes";
    const std::filesystem::path output = folder / "lanes";
    ChildProcess refused({tool, "--output", output});
    EXPECT_EQ(refused.AwaitExit(), 1);
    EXPECT_THAT(refused.Output(), HasSubstr("QUILLFEN_KEY_STORE_PASSWORD"));
    // The tool must refuse before it creates anything, so not even the output folder may exist.
    EXPECT_FALSE(std::filesystem::exists(output));

    const std::string settings = "lanes: {store_password: hush-one, key_store_password: hush-two}";
    ChildProcess lanes({tool, "--settings", folder.Write("lanes.yaml", settings), "--output",
                        output, "--team-id", "T1"});
    EXPECT_EQ(lanes.AwaitExit(), 0) << lanes.Output();
    // Both passwords begin with "hush", so one search covers them. They belong in the written file
    // and not in the output.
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
    // The logs setting takes only an https address, so the game is also given the certificate file
    // of the loopback server.
    const std::string logs = fmt::format("logs: {{url: \"{}\"}}\nca_file: {}\n", service.Url(),
                                         service.CaFile().string());

    // Launched twice because lines are uploaded by the launch after the one that logged them; a
    // single launch would send nothing in either kind of install.
    LaunchAndQuit("device: {install: store}\n" + logs);
    LaunchAndQuit("device: {install: store}\n" + logs);
    EXPECT_THAT(service.Requests(), testing::IsEmpty());
    EXPECT_THAT(StoredUnder("OnlineLogger"), testing::IsEmpty());

    LaunchAndQuit("device: {install: development}\n" + logs);
    const std::vector<std::string> sessions = StoredUnder("OnlineLogger_CachedLogs_");
    ASSERT_THAT(sessions, testing::SizeIs(1));
    // Read before the next launch, which uploads these lines and removes their record.
    const Json lines = Json::Parse(sessions[0])["data"][0]["logs"];
    EXPECT_THAT(lines.ToString(), HasSubstr(R"("type":"app")"));

    // The service is passed so that the game is not told to quit before the upload has arrived.
    LaunchAndQuit("device: {install: development}\n" + logs, &service);
    const std::vector<ServedRequest> uploads = service.Requests();
    ASSERT_THAT(uploads, testing::SizeIs(1));
    EXPECT_EQ(uploads[0].Field("logs"), lines.ToString());
    // Looks for the uploaded session alone, since this last launch may have stored a session of
    // its own.
    EXPECT_THAT(StoredUnder("OnlineLogger_CachedLogs_"),
                testing::Not(testing::Contains(sessions[0])));
}

}  // namespace
