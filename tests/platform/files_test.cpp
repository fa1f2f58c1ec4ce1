/*
 * Exercises whole-file reads and writes, and the choice of folders, on real files. ReadFile and
 * WriteFile report a failure as a std::system_error that names the path, while TryReadFile gives
 * nullopt. The data folder cases steer DefaultDataFolder through XDG_DATA_HOME, then HOME, then
 * the password file, and one test runs it as a user without an entry there.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include "support/another_user.h"
#include "support/scoped_variable.h"
#include "support/temporary_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AnOwnerOnlyWriteReplacesAFileThatOthersCouldRead) {
    const TemporaryFolder folder;
    const fs::path file = folder.Write("lane", "before");
    // Every permission bit is set first, so the final check shows that an owner-only write narrows
    // the mode of a file that already exists.
    fs::permissions(file, fs::perms::all);
    // Text after 100,000 zero bytes would be lost by code that stops at a NUL or fills one small
    // buffer.
    const std::string bytes = std::string(100'000, '\0') + "end";

    WriteFile(file, bytes, FileAccess::OwnerOnly);
    EXPECT_TRUE(ReadFile(file) == bytes);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AFailureNamesTheFileAndLeavesNothingBehind) {
    const TemporaryFolder folder;
    fs::create_directory(folder / "taken");
    EXPECT_THAT([&] { WriteFile(folder / "taken", "x"); },
                ThrowsMessage<std::system_error>(HasSubstr("taken: Is a directory")));
    // The one entry is the folder "taken" itself, so the refused write left no partial or
    // temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    EXPECT_THAT([&] { ReadFile(folder / "absent"); },
                ThrowsMessage<std::system_error>(HasSubstr("absent: No such file")));
    EXPECT_EQ(TryReadFile(folder / "taken"), std::nullopt);
}

TEST(Files, TheBuildPutsTheContentWhereTheProgramsLook) {
    // This looks at the built tree, not at a temporary folder, so it fails if the build has not
    // put the font and the assets link in place.
    EXPECT_TRUE(fs::is_regular_file(FontsFolder() / "Lato-Black.ttf"));
    EXPECT_TRUE(fs::is_symlink(AssetsFolder()));
}

TEST(Files, TheDataFolderIsAWholePathFromTheEnvironmentOrThePasswordFile) {
    // Taking the expected home from the password file lets the fallback cases hold for whichever
    // user runs the test.
    const std::string known = getpwuid(getuid())->pw_dir;
    struct Case {
        std::optional<std::string> data;
        std::optional<std::string> home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data", "/home/ada", "/data/quillfen"},
        {"", "/home/ada", "/home/ada/.local/share/quillfen"},
        {"relative", "/home/ada", "/home/ada/.local/share/quillfen"},
        {std::nullopt, std::nullopt, known + "/.local/share/quillfen"},
        {std::nullopt, "", known + "/.local/share/quillfen"},
        {std::nullopt, "relative", known + "/.local/share/quillfen"},
    };
    // An empty or relative value counts as unset: "/data" gives "/data/quillfen", but "relative"
    // falls through to HOME, and a relative HOME falls through to the password file.
    for (const auto& [data, home, expected] : cases) {
        const ScopedVariable dataHome("XDG_DATA_HOME", data);
        const ScopedVariable homeFolder("HOME", home);
        EXPECT_EQ(DefaultDataFolder(), expected) << home.value_or("unset");
    }
}

TEST(Files, AUserThatThePasswordFileDoesNotKnowIsToldWhatToSet) {
    if (!MayBecomeAnotherUser()) {
        GTEST_SKIP() << "Only root may become a user that the password file does not know";
    }
    // With an entry for this user, the lookup would yield a home folder and the three refusals
    // below would not occur.
    ASSERT_EQ(getpwuid(kStranger), nullptr);
    const ScopedVariable dataHome("XDG_DATA_HOME", std::nullopt);
    const std::string refusal =
        "No folder for the game's data: set XDG_DATA_HOME or HOME, or pass --data-dir";
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, refusal},
        {"", refusal},
        {"relative", refusal},
        {"/home/ada", "/home/ada/.local/share/quillfen"},
    };
    for (const auto& [home, expected] : cases) {
        const ScopedVariable homeFolder("HOME", home);
        // The result is compared with a folder in one case and with the text of the refusal in the
        // others.
        EXPECT_EQ(AsUser(kStranger, [] { return DefaultDataFolder().string(); }), expected)
            << home.value_or("unset");
    }
}

TEST(Files, AReadStopsAtTheFirstBytePastTheLargest) {
    const TemporaryFolder folder;
    const fs::path file = folder.Write("hundred", std::string(100, 'x'));
    // The limit is inclusive: 100 bytes pass under a limit of 100 and are refused under 99.
    // /dev/zero has no end and no useful size to ask for beforehand, so the bytes have to be
    // counted as they are read.
    EXPECT_EQ(ReadFile(file, 100).size(), 100u);
    for (const fs::path& tooLarge : {file, fs::path("/dev/zero")}) {
        try {
            ReadFile(tooLarge, 99);
            // Reached when ReadFile returns instead of throwing; without it, a read that refuses
            // nothing would pass.
            ADD_FAILURE() << tooLarge;
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::file_too_large);
            EXPECT_THAT(error.what(), HasSubstr(tooLarge.string()));
        }
    }
}

}  // namespace
}  // namespace Platform
