#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The file's bytes. Throws `std::system_error`, which names the file, when it cannot be read, or
/// with `std::errc::file_too_large` when it holds more bytes than the largest it may.
std::string ReadFile(const std::filesystem::path& file,
                     std::size_t largest = std::numeric_limits<std::size_t>::max());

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

/// $XDG_DATA_HOME/quillfen, or ~/.local/share/quillfen. It may not exist yet. Throws a
/// `std::runtime_error` that says what to set when neither leads to a whole path: a relative one
/// would give a new folder for every folder that the game is started from.
std::filesystem::path DefaultDataFolder();

}  // namespace Platform
