#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The file's bytes. Throws `std::system_error`, which names the file, when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& file);

enum class FileAccess { Usual, OwnerOnly };

/// Creates or replaces a file in a folder that exists. No reader, and no kill, ever finds it half
/// written. Throws `std::system_error`, which names the file, on failure.
void WriteFile(const std::filesystem::path& file, std::string_view bytes,
               FileAccess access = FileAccess::Usual);

/// Where the running program lies, whatever the working folder.
std::filesystem::path ExecutableFolder();

/// The game's content, which the build puts beside the programs.
std::filesystem::path AssetsFolder();

/// Holds Lato-Black.ttf, which the build puts beside the programs.
std::filesystem::path FontsFolder();

/// $XDG_DATA_HOME/quillfen, or ~/.local/share/quillfen. It may not exist yet.
std::filesystem::path DefaultDataFolder();

}  // namespace Platform
