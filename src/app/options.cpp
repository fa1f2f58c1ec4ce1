/*
 * Turns the command line into Options with CLI11. Each option is taken as text and passed to a
 * small reader that converts and checks it, so errors name the option and quote the bad text where
 * there is one. Options not given stay empty, which leaves the defaults to the caller.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/text/strings.h"

namespace App {
namespace {

constexpr int kShortestSide = 64;   ///< pixels
constexpr int kLongestSide = 8192;  ///< pixels

std::uint64_t ReadSeed(const std::string& text) {
    if (const auto seed = Strings::ToNumber<std::uint64_t>(text)) {
        return *seed;
    }
    throw UsageError(fmt::format("--seed: \"{}\" is no whole number from 0 up", text));
}

std::filesystem::path ReadDataFolder(const std::string& text) {
    // An empty name would still count as a folder given, and so keep the default from being used.
    if (text.empty()) {
        throw UsageError("--data-dir: the folder's name is empty");
    }
    return text;
}

PixelSize ReadSize(const std::string& text) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    // "540x960" gives 540 and 960. A side that is no number becomes 0, which is under the minimum,
    // so the range check below rejects it as well. "540" alone would read as 540 by 540, and
    // "1x2x3" as 1 by 3, hence the count of sides. Both limits are themselves allowed.
    const PixelSize size{Strings::ToNumber<int>(sides.front()).value_or(0),
                         Strings::ToNumber<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || glm::clamp(size, kShortestSide, kLongestSide) != size) {
        throw UsageError(fmt::format("--size: \"{}\" is not WxH with sides from {} to {} pixels",
                                     text, kShortestSide, kLongestSide));
    }
    return size;
}

}  // namespace

Options Options::Parse(const std::vector<std::string>& arguments) {
    Options options;
    CLI::App parser("Drag to aim, release to dash.", "quillfen");
    // The readers capture options by reference, which holds because parsing ends before this
    // function returns.
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        parser.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    add("--data-dir", "DIR", "Where progress is kept (default: $XDG_DATA_HOME/quillfen)",
        [&](const std::string& text) { options.dataFolder = ReadDataFolder(text); });
    add("--settings", "FILE", "A YAML file of settings",
        [&](const std::string& text) { options.settingsFile = text; });
    add("--seed", "N", "Makes the same levels and chances at every launch",
        [&](const std::string& text) { options.seed = ReadSeed(text); });
    add("--size", "WxH", "The window's size in pixels (default: 540x960)",
        [&](const std::string& text) { options.size = ReadSize(text); });
    parser.set_version_flag("--version", "Quillfen " QUILLFEN_VERSION);

    // Help and version are exceptions derived from ParseError in CLI11, so they must be caught
    // before it. A UsageError thrown by a reader is no ParseError and passes straight through to
    // the caller.
    try {
        // This overload of parse takes its arguments last first, hence the reverse iterators.
        parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        options.answer = parser.help();
    } catch (const CLI::CallForVersion& version) {
        // Run prints the answer as it is, so the line break has to be part of it.
        options.answer = std::string(version.what()) + '\n';
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    return options;
}

}  // namespace App
