/*
 * Makes a uniquely named folder under the system's temporary one, fills it on request and deletes
 * it at the end.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/files.h"

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "quillfen-XXXXXX";
    // Replaces the six X's in place, so `pattern` then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code it reports failure without throwing, as a destructor must.
    fs::remove_all(_path, ignored);
}

fs::path TemporaryFolder::Write(const fs::path& name, std::string_view bytes) const {
    fs::path file = _path / name;
    fs::create_directories(file.parent_path());
    Platform::WriteFile(file, bytes);
    return file;
}
