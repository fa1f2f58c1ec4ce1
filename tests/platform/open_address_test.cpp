/*
 * Points PATH at a temporary folder, puts a small script named xdg-open there and reads from a
 * pipe which arguments OpenAddress handed to it. With no such script in the folder, OpenAddress
 * has to return false.
 */
#include "platform/open_address.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "support/scoped_variable.h"
#include "support/temporary_folder.h"

namespace Platform {
namespace {

TEST(OpenAddress, OnlyAWebAddressReachesTheOpenerAndNoShellReadsIt) {
    const TemporaryFolder folder;
    const ScopedVariable path("PATH", folder.Path());
    EXPECT_FALSE(OpenAddress("https://example.test/no-opener"));

    const auto opener = folder.Write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.pipe\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::filesystem::path pipe = folder / "xdg-open.pipe";
    // Reading a FIFO waits for a writer and ends when it closes, so the test needs no sleep even
    // if OpenAddress returns before the script has run.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    for (const char* refused : {"", "file:///etc/passwd", "--help", "example.test"}) {
        EXPECT_FALSE(OpenAddress(refused)) << refused;
    }
    ASSERT_TRUE(OpenAddress("https://example.test/?a=$(id); b"));
    // The script puts brackets around each argument, so a single pair shows that the address
    // arrived whole, its $(id), semicolon and space untouched.
    EXPECT_EQ(ReadFile(pipe), "[https://example.test/?a=$(id); b]");
}

}  // namespace
}  // namespace Platform
