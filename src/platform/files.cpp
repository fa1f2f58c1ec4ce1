#include "platform/files.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>

#include "platform/environment.h"
#include "platform/file_descriptor.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadSize = 16 * 1024;  ///< bytes

[[noreturn]] void ThrowCannot(std::string_view verb, const fs::path& file) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            fmt::format("Cannot {} {}", verb, file.string()));
}

/// Stops at the first byte past the largest, since the file may be endless, such as /dev/zero.
bool ReadAll(const FileDescriptor& input, std::size_t largest, std::string& bytes) {
    std::array<char, kReadSize> buffer;
    while (const ssize_t count = read(input.Number(), buffer.data(), buffer.size())) {
        if (count > 0) {
            bytes.append(buffer.data(), count);
        } else if (errno != EINTR) {
            return false;
        }
        if (bytes.size() > largest) {
            errno = EFBIG;
            return false;
        }
    }
    return true;
}

bool WriteAll(const FileDescriptor& output, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(output.Number(), bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(count);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return fsync(output.Number()) == 0;
}

/// From $HOME, else from the password file; none when neither gives a whole path.
std::optional<fs::path> HomeFolder() {
    if (const fs::path home = EnvironmentVariable("HOME").value_or(""); home.is_absolute()) {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    if (user != nullptr && fs::path(user->pw_dir).is_absolute()) {
        return user->pw_dir;
    }
    return std::nullopt;
}

}  // namespace

std::string ReadFile(const fs::path& file, std::size_t largest) {
    const FileDescriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    std::string bytes;
    if (!input || !ReadAll(input, largest, bytes)) {
        ThrowCannot("read", file);
    }
    return bytes;
}

std::optional<std::string> TryReadFile(const fs::path& file) {
    try {
        return ReadFile(file);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void WriteFile(const fs::path& file, std::string_view bytes, FileAccess access) {
    // No other living thread has this name, so a file that has it was left by a kill.
    const std::string draft = fmt::format("{}.{}.part", file.string(), gettid());
    unlink(draft.c_str());

    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const FileDescriptor output(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!output || !WriteAll(output, bytes) || rename(draft.c_str(), file.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        errno = error;
        ThrowCannot("write", file);
    }
}

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path AssetsFolder() {
    return ExecutableFolder() / "assets";
}

fs::path FontsFolder() {
    return ExecutableFolder() / "fonts";
}

fs::path DefaultDataFolder() {
    // The XDG convention has a relative path ignored.
    if (const fs::path chosen = EnvironmentVariable("XDG_DATA_HOME").value_or("");
        chosen.is_absolute()) {
        return chosen / "quillfen";
    }
    if (const std::optional<fs::path> home = HomeFolder()) {
        return *home / ".local/share/quillfen";
    }
    throw std::runtime_error(
        "No folder for the game's data: set XDG_DATA_HOME or HOME, or pass --data-dir");
}

}  // namespace Platform
