/*
 * Builds an archive on disk in a temporary folder with libzip and returns its bytes.
 */
#include "support/test_zip.h"

#include <zip.h>

#include "platform/files.h"
#include "support/temporary_folder.h"

std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& files) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder / "archive.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : files) {
        // The zero leaves the buffer with the caller; libzip reads it only in zip_close.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    // Writes the archive, so it must precede the read.
    zip_close(archive);
    return Platform::ReadFile(path);
}
