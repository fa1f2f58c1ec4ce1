#include "platform/files.h"

#include <gmock/gmock.h>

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
    fs::permissions(file, fs::perms::all);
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
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    EXPECT_THAT([&] { ReadFile(folder / "absent"); },
                ThrowsMessage<std::system_error>(HasSubstr("absent: No such file")));
    EXPECT_EQ(TryReadFile(folder / "taken"), std::nullopt);
}

TEST(Files, TheBuildPutsTheContentWhereTheProgramsLook) {
    EXPECT_TRUE(fs::is_regular_file(FontsFolder() / "Lato-Black.ttf"));
    EXPECT_TRUE(fs::is_symlink(AssetsFolder()));
}

TEST(Files, TheDataFolderFallsBackToTheHomeFolder) {
    const ScopedVariable home("HOME", "/home/ada");
    const std::pair<const char*, const char*> cases[] = {
        {"/data", "/data/quillfen"},
        {"", "/home/ada/.local/share/quillfen"},
        {"relative", "/home/ada/.local/share/quillfen"},
    };
    for (const auto& [chosen, expected] : cases) {
        const ScopedVariable data("XDG_DATA_HOME", chosen);
        EXPECT_EQ(DefaultDataFolder(), expected);
    }
}

}  // namespace
}  // namespace Platform
