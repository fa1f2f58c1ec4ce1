/*
 * Looks up and lists the files behind asset paths, in a folder or in memory, by relative paths
 * with forward slashes.
 */
#include "engine/assets/asset_source.h"

#include <algorithm>
#include <ranges>

#include "platform/files.h"

namespace Engine {

namespace fs = std::filesystem;

bool FolderSource::Has(const std::string& path) const {
    const fs::path relative(path);
    // Any `..` is refused, even in `a/../b`, which would stay inside.
    const bool leadsOut = relative.is_absolute() ||
                          std::find(relative.begin(), relative.end(), "..") != relative.end();
    // Passed so that a file that cannot be examined counts as absent instead of throwing.
    std::error_code unreadable;
    return !leadsOut && fs::is_regular_file(_folder / relative, unreadable);
}

std::string FolderSource::Read(const std::string& path) const {
    return Platform::ReadFile(_folder / path);
}

std::vector<std::string> FolderSource::List() const {
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder)) {
        if (entry.is_regular_file()) {
            paths.push_back(entry.path().lexically_relative(_folder).generic_string());
        }
    }
    // A directory is walked in no set order.
    std::ranges::sort(paths);
    return paths;
}

std::vector<std::string> MemorySource::List() const {
    const auto paths = _files | std::views::keys;
    return {paths.begin(), paths.end()};
}

}  // namespace Engine
