#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/maths/vectors.h"

namespace App {

/// A bad option or setting. The message is one line that names it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the command line asks for.
struct Options {
    /// Takes the arguments after the program's name. Throws `UsageError`.
    static Options Parse(const std::vector<std::string>& arguments);

    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> settingsFile;
    std::optional<std::uint64_t> seed;
    std::optional<PixelSize> size;

    /// The help or the version, to print in place of playing.
    std::optional<std::string> answer;
};

}  // namespace App
