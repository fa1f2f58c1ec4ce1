/*
 * Checks ZipArchive against archives made in memory, some sound and some forged by overwriting one
 * field of the directory. Bytes that are no whole archive, or that claim a size of 2 GiB, must
 * fail on construction, while a false checksum or a smaller lie about the size must fail by the
 * time the file is read.
 */
#include "platform/zip_archive.h"

#include <cstring>

#include <gmock/gmock.h>

#include "support/test_zip.h"

namespace Platform {
namespace {

/// Where fields lie in an entry of the central directory, in bytes.
constexpr std::size_t kChecksumOffset = 16;
constexpr std::size_t kSizeOffset = 24;

/// An archive of one file of 1000 bytes, about which the directory lies.
std::string Forged(std::size_t offset, std::uint32_t value) {
    std::string bytes = MakeZip({{"file", std::string(1000, 'x')}});
    // The search runs from the back because the central directory follows the file data. The
    // offset counts from the signature that opens the entry.
    std::memcpy(&bytes[bytes.rfind("PK\1\2") + offset], &value, sizeof value);
    return bytes;
}

TEST(ZipArchive, ListsAndReadsItsFilesButNotItsFolders) {
    const std::string large(200'000, '\0');
    const ZipArchive archive(MakeZip({{"skins/", ""}, {"skins/été.png", large}, {"empty", ""}}));
    EXPECT_THAT(archive.Names(), testing::ElementsAre("skins/été.png", "empty"));
    EXPECT_TRUE(archive.Read("skins/été.png") == large);
    EXPECT_EQ(archive.Read("empty"), "");
    EXPECT_FALSE(archive.Has("skins/"));
    EXPECT_THROW(archive.Read("absent"), ZipError);
}

TEST(ZipArchive, RefusesWhatIsNoArchiveOrClaimsAnAbsurdSize) {
    const std::string sound = MakeZip({{"file", "content"}});
    for (const std::string& bytes :
         {std::string(), std::string("<html>Not found</html>"), sound.substr(0, sound.size() - 30),
          Forged(kSizeOffset, 1u << 31)}) {
        EXPECT_THROW(ZipArchive{bytes}, ZipError);
    }
}

TEST(ZipArchive, RefusesAFileThatFailsItsChecksumOrItsSize) {
    // The file truly holds 1000 bytes, so 10 claims too few and 2000 too many.
    for (const std::string& bytes :
         {Forged(kChecksumOffset, 1), Forged(kSizeOffset, 10), Forged(kSizeOffset, 2000)}) {
        EXPECT_THROW(ZipArchive(bytes).Read("file"), ZipError);
    }
}

}  // namespace
}  // namespace Platform
