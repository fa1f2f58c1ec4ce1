/*
 * Reads the command line into a Request, plays one launch for each seed and prints a summary.
 * PlayAll makes a new Playthrough for a seed, takes it to the home screen and hands it to the
 * chunk album, the monkey or the bot, in that order of precedence. Trouble in a launch arrives as
 * an exception, which counts as one failure and lets the next seed go on. A single failure is
 * enough to make the exit status 1.
 */
#include "playtest/run.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/options.h"
#include "base/text/strings.h"
#include "core/storage/data_save.h"
#include "platform/key_value_store.h"
#include "playtest/bot.h"
#include "playtest/chunk_album.h"
#include "playtest/monkey.h"

namespace Playtest {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

/// Both ends included.
struct Range {
    int first = 1;
    int last = 1;

    int Count() const { return last - first + 1; }
};

// The defaults are what a bare command line asks for: the bot wins level 1 once, with seed 1, at
// 60 frames a second and without pictures.
struct Request {
    Range levels;
    Range seeds;
    int framesPerSecond = 60;
    // Zero means that no monkey plays.
    int monkeyFrames = 0;
    bool isStraightAhead = false;
    bool isAlbum = false;
    std::string only;
    std::optional<std::filesystem::path> shotsFolder;
    std::optional<PixelSize> size;
    std::optional<std::filesystem::path> dataFolder;
};

// A single number serves as both ends, so "5" reads as 5-5. Text that is no number becomes 0 and
// fails the check for being at least 1, while "7-3" fails for its order and "1-2-3" for its third
// part.
Range ReadRange(const std::string& text) {
    const std::vector<std::string> ends = Strings::Split(text, '-');
    const Range range{Strings::ToNumber<int>(ends.front()).value_or(0),
                      Strings::ToNumber<int>(ends.back()).value_or(0)};
    if (ends.size() > 2 || range.first < 1 || range.last < range.first) {
        // This is also a CLI::ParseError, so Run reports it as bad usage.
        throw CLI::ValidationError("\"" + text + "\" is no range such as 1-30");
    }
    return range;
}

// The callbacks hold references to the request, so it has to outlive the parsing.
void Describe(CLI::App& parser, Request& request) {
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        parser.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    add("--levels", "A-B", "The levels to win, one after another",
        [&](const std::string& text) { request.levels = ReadRange(text); });
    add("--seeds", "A-B", "One launch for each",
        [&](const std::string& text) { request.seeds = ReadRange(text); });
    add("--shots", "DIR", "Saves pictures of each level and screen",
        [&](const std::string& text) { request.shotsFolder = text; });
    add("--size", "WxH", "The size of those pictures", [&](const std::string& text) {
        // Leaves the reading to the application's own options, so both take sizes in the same
        // form.
        request.size = App::Options::Parse({"--size", text}).size;
    });
    add("--data-dir", "DIR", "Goes on from the progress saved there, for as many levels",
        [&](const std::string& text) { request.dataFolder = text; });
    // The lower bound matters, as PlayFrame divides by this number.
    parser.add_option("--fps", request.framesPerSecond, "Frames a second")
        ->check(CLI::Range(1, 1000));
    // Zero is refused here, since it already stands for playing without a monkey.
    parser
        .add_option("--monkey", request.monkeyFrames,
                    "Gives that many frames of random input instead")
        ->type_name("FRAMES")
        ->check(CLI::PositiveNumber);
    parser.add_flag("--straight", request.isStraightAhead, "Only ever dashes straight ahead");
    parser.add_flag(
        "--chunks", request.isAlbum,
        "Builds each chunk into a level of its own and surveys it, in place of playing");
    parser.add_option("--only", request.only, "Frames only the chunks whose names hold this")
        ->type_name("TEXT");
}

/// Counts each level won. A level that is lost ends the launch.
void WinLevels(Playthrough& game, const Request& request, int seed, int& won) {
    Bot bot(game, seed, request.isStraightAhead ? Bot::Style::StraightAhead : Bot::Style::Planning);
    // The bot is not told the number: it plays whatever level the game has come to. With a data
    // folder the numbers in the messages therefore only count along, and need not be those of the
    // saved progress.
    for (int level = request.levels.first; level <= request.levels.last; ++level) {
        const Bot::LevelReport report = bot.PlayLevel();
        if (report.isStuck) {
            throw Failure(fmt::format("level {} got nowhere at try {}", level, report.tries));
        }
        if (!report.isWon) {
            throw Failure(fmt::format("level {} was lost {} times", level, report.tries));
        }
        fmt::print("seed {} level {}: won at try {} in {:.1f} s and {} dashes\n", seed, level,
                   report.tries, report.seconds, report.dashes);
        // Shows the progress at once, even when the output goes to a pipe or a file.
        std::fflush(stdout);
        // Counted through the reference, so levels won before a failure still reach the total.
        ++won;
    }
    bot.EnterRun();
}

/// Odd seeds start with coins to spend. Gives the number of frames run.
int LetMonkeyLoose(Playthrough& game, const Request& request, int seed) {
    constexpr int kPocketMoney = 20000;
    // Seed 3 gets 20000 coins and seed 4 gets 0, which is written as well.
    Pelkor::Services::CustomUserData::DataSave::Set("CURRENT_COIN_COUNT", seed % 2 * kPocketMoney);
    return Monkey(game, seed).Play(request.monkeyFrames);
}

/// Every third seed plays in Europe, and each monkey starts at another level.
Playthrough::Options OptionsFor(const Request& request, int seed, Platform::Window* window) {
    constexpr int kLevelsForMonkeys = 25;
    // With levels from 1, seeds 1 to 25 start monkeys at levels 1 to 25, and seed 26 is back at
    // level 1.
    const int level =
        request.levels.first + (request.monkeyFrames > 0 ? (seed - 1) % kLevelsForMonkeys : 0);
    // With a data folder no level is given, as it would overwrite the saved progress. Without one
    // the store is null, which makes Playthrough create an empty one in memory for this launch.
    return {
        .seed = static_cast<std::uint64_t>(seed),
        .framesPerSecond = request.framesPerSecond,
        .level = request.dataFolder ? std::nullopt : std::optional(level),
        .country = seed % 3 == 0 ? "FR" : "US",
        .store = request.dataFolder ? Platform::KeyValueStore::Open(*request.dataFolder) : nullptr,
        .window = window,
        .shotsFolder = request.shotsFolder};
}

int PlayAll(const Request& request) {
    // Declared outside the loop because all launches share it, and each game only gets a pointer
    // to it. Without a folder for pictures there is no window, and the size has no effect.
    std::optional<Platform::Window> window;
    if (request.shotsFolder) {
        std::filesystem::create_directories(*request.shotsFolder);
        window.emplace(Platform::WindowOptions{.size = request.size, .isOffscreen = true});
    }
    const bool isMonkey = request.monkeyFrames > 0;
    int won = 0;
    int failures = 0;
    std::int64_t monkeyFrames = 0;
    for (int seed = request.seeds.first; seed <= request.seeds.last; ++seed) {
        try {
            // Lives inside the try block, so the runtime has quit before a failure is printed or
            // the next seed starts.
            Playthrough game(OptionsFor(request, seed, window ? &*window : nullptr));
            game.ReachHome();
            if (request.isAlbum) {
                FrameEveryChunk(game, request.only);
                continue;
            }
            if (isMonkey) {
                monkeyFrames += LetMonkeyLoose(game, request, seed);
            } else {
                WinLevels(game, request, seed, won);
            }
        } catch (const std::exception& error) {
            fmt::print("seed {}: FAILED: {}\n", seed, error.what());
            ++failures;
        }
    }
    if (request.isAlbum) {
        fmt::print("surveyed: {}/{}\n", request.seeds.Count() - failures, request.seeds.Count());
    } else if (isMonkey) {
        fmt::print("survived: {}/{} in {} frames\n", request.seeds.Count() - failures,
                   request.seeds.Count(), monkeyFrames);
    } else {
        // Levels that were never reached count as not won: seeds 1-3 with levels 1-10 make a total
        // of 30, even if a launch ends at its second level.
        fmt::print("won: {}/{}\n", won, request.seeds.Count() * request.levels.Count());
    }
    return failures == 0 ? 0 : kFailed;
}

}  // namespace

int Run(int argc, char** argv) {
    Request request;
    CLI::App parser("Plays the shipped game by pointer alone, faster than real time.",
                    "quillfen-playtest");
    Describe(parser, request);
    try {
        parser.parse(argc, argv);
        // Stands inside the try block too, so that trouble outside the launches, such as a folder
        // that cannot be created, ends with a message and status 1.
        return PlayAll(request);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0. CLI's other codes
        // all become 2.
        return parser.exit(error) == 0 ? 0 : kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return kFailed;
    }
}

}  // namespace Playtest
