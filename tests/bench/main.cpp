// quillfen-bench: measures the shipped game against its budgets. The budgets' rows go to standard
// output, and what they were worked out from to standard error.

#include <cstdio>
#include <sstream>

#include "bench/measure.h"
#include "bench/window_fill.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/enemies/enemy.h"
#include "game/flow/homescreen.h"
#include "game/map/map_generator.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "playtest/bot.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace Bench {
namespace {

using namespace Playtest;
using Trelvane::BadGuys::Enemy;
using Trelvane::Map::MapGenerator;

constexpr std::string_view kProbeOption = "--probe";
constexpr std::string_view kGrowthOption = "--growth";
constexpr int kProbes = 5;
constexpr int kLevelsSearched = 60;  ///< as many as the bot's sweeps win
constexpr std::size_t kFramesTimed = 3000;
/// Runs before memory is first taken: by then the bot has met every kind of chunk, enemy and boss,
/// whose meshes and templates stay loaded once seen.
constexpr int kWarmUpRuns = 60;
constexpr int kAllRuns = 260;
constexpr int kFramesPerPicture = 120;  ///< while memory is watched

Platform::WindowOptions BenchWindow() {
    return {.title = "Quillfen",
            .size = Platform::WindowOptions::kDefaultSize,
            .isOffscreen = !Platform::EnvironmentVariable("DISPLAY")};
}

void Report(std::string_view name, double value) {
    fmt::print("{}: {:.2f}\n", name, value);
    std::fflush(stdout);
}

/// In a process of its own: starts as the game does, with the splash's hold skipped, and then plays
/// and draws a late level for the peak of its memory.
void ProbeGame() {
    const TemporaryFolder folder;
    const auto store = Platform::KeyValueStore::Open(folder.Path());
    Platform::DetectDevice();
    Platform::Window window(BenchWindow());
    Playthrough game(
        {.framesPerSecond = 20, .level = kLevelsSearched - 1, .store = store, .window = &window});
    game.Draw();
    window.Present();
    game.ReachHome();
    game.Draw();
    window.Present();
    const Probe probe{.firstPictureAt = NowMilliseconds()};

    game.runFrame = [&] {
        game.Runtime().RunFrame();
        game.Draw();
    };
    Bot bot(game, 1);
    bot.EnterRun();
    bot.PlayRun();
    bot.EnterRun();
    probe.Print();
}

/// The medians of several launches, with the first picture counted from the launch.
Probe Launch(const std::string& program, std::string_view option = "") {
    std::vector<double> starts;
    std::vector<double> frames;
    std::vector<double> peaks;
    for (int launch = 0; launch < kProbes; ++launch) {
        const double launchedAt = NowMilliseconds();
        ChildProcess child({Platform::ExecutableFolder() / program, std::string(option)});
        Probe probe;
        if (child.AwaitExit() != 0 ||
            !(std::istringstream(child.Output()) >> probe.firstPictureAt >>
              probe.frameMilliseconds >> probe.peakMebibytes)) {
            throw std::runtime_error(program + " failed: " + child.Output());
        }
        starts.push_back(probe.firstPictureAt - launchedAt);
        frames.push_back(probe.frameMilliseconds);
        peaks.push_back(probe.peakMebibytes);
    }
    return {Median(starts), Median(frames), Median(peaks)};
}

double MemoryGrowthMebibytes() {
    ChildProcess child(
        {Platform::ExecutableFolder() / "quillfen-bench", std::string(kGrowthOption)});
    double growth = 0;
    if (child.AwaitExit() != 0 || !(std::istringstream(child.Output()) >> growth)) {
        throw std::runtime_error("the growth probe failed: " + child.Output());
    }
    return growth;
}

double LevelBuildMilliseconds() {
    Playthrough game({});
    game.ReachHome();
    MapGenerator& map = *Engine::FindComponent<MapGenerator>();
    std::vector<double> builds;
    for (int level = 2; level <= kLevelsSearched; ++level) {
        // With its frame, which destroys the old level and starts the new one's components.
        builds.push_back(MillisecondsFor([&] {
            std::ranges::for_each(Enemy::AllEnemy(), &Enemy::Clear);
            map.Clear();
            map.Generate(Trelvane::GameMode::REGULAR, level);
            game.PlayFrame();
        }));
    }
    return Median(builds);
}

/// The level with the most enemies.
int BusiestLevel() {
    std::pair<int, int> most;
    for (int level = 1; level <= kLevelsSearched; ++level) {
        Playthrough game({.level = level});
        game.ReachHome();
        most = std::max(most, {Enemy::TotalEnemyCount(), level});
    }
    fmt::print(stderr, "busiest level: {}, with {} enemies\n", most.second, most.first);
    return most.second;
}

/// The frames of the bot's runs through a level, drawn when there is a window.
struct Frames {
    std::vector<double> game;
    /// A fill of the window after each of the game's frames, so that both meet the same load.
    std::vector<double> floor;
};

Frames TimeFrames(int level, Platform::Window* window) {
    Frames frames;
    std::optional<WindowFill> fill;
    if (window != nullptr) {
        fill.emplace(*window);
    }
    std::size_t mostTriangles = 0;
    for (std::uint64_t botSeed = 1; frames.game.size() < kFramesTimed; ++botSeed) {
        Playthrough game({.level = level, .window = window});
        game.ReachHome();
        Bot bot(game, botSeed);
        bot.EnterRun();
        game.runFrame = [&] {
            frames.game.push_back(MillisecondsFor([&] {
                game.Runtime().RunFrame();
                if (window != nullptr) {
                    game.Draw();
                    mostTriangles =
                        std::max(mostTriangles, Engine::Renderer::Find()->LastFrame().triangles);
                }
            }));
            if (fill) {
                frames.floor.push_back(MillisecondsFor(*fill));
            }
        };
        bot.PlayRun();
    }
    fmt::print(stderr, "{} frames: median {:.2f} ms, at most {} triangles\n", frames.game.size(),
               Median(frames.game), mostTriangles);
    if (fill) {
        fmt::print(stderr, "a fill of the window after each: median {:.2f} ms, p99 {:.2f} ms\n",
                   Median(frames.floor), Quantile(frames.floor, 0.99));
    }
    return frames;
}

/// In a process of its own, lest the memory that the other measurements freed hide the growth.
void ProbeGrowth() {
    const TemporaryFolder folder;
    Platform::DetectDevice();
    Platform::Window window(BenchWindow());
    Playthrough game({.store = Platform::KeyValueStore::Open(folder.Path()), .window = &window});
    game.ReachHome();
    int frame = 0;
    game.runFrame = [&] {
        game.Runtime().RunFrame();
        if (++frame % kFramesPerPicture == 0) {
            game.Draw();
        }
    };
    Bot bot(game, 1);
    double warm = 0;
    for (int run = 1, losses = 0; run <= kAllRuns; ++run) {
        bot.EnterRun();
        losses = bot.PlayRun(losses) ? 0 : losses + 1;
        warm = run == kWarmUpRuns ? MemoryMebibytes("VmRSS:") : warm;
    }
    fmt::print("{}\n", MemoryMebibytes("VmRSS:") - warm);
}

void MeasureAll() {
    const Probe floor = Launch("quillfen-floor");
    const Probe game = Launch("quillfen-bench", kProbeOption);
    fmt::print(stderr, "floor: starts in {:.0f} ms, {:.0f} MiB, {:.2f} ms a frame\n",
               floor.firstPictureAt, floor.peakMebibytes, floor.frameMilliseconds);
    fmt::print(stderr, "game: starts in {:.0f} ms, {:.0f} MiB\n", game.firstPictureAt,
               game.peakMebibytes);

    const int level = BusiestLevel();
    Platform::Window window(BenchWindow());
    Report("logic_frame_p99_ms", Quantile(TimeFrames(level, nullptr).game, 0.99));
    const Frames drawn = TimeFrames(level, &window);
    Report("drawn_frame_p99_ms", Quantile(drawn.game, 0.99));
    Report("drawn_frame_ratio", Median(drawn.game) / Median(drawn.floor));
    Report("level_build_ms", LevelBuildMilliseconds());
    Report("start_ratio", game.firstPictureAt / floor.firstPictureAt);
    Report("memory_ratio", game.peakMebibytes / floor.peakMebibytes);
    Report("memory_growth_mib", MemoryGrowthMebibytes());
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) try {
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option == Bench::kProbeOption) {
        Bench::ProbeGame();
    } else if (option == Bench::kGrowthOption) {
        Bench::ProbeGrowth();
    } else {
        Bench::MeasureAll();
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
