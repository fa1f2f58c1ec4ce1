#include <algorithm>
#include <csignal>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/key_value_store.h"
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

}  // namespace
