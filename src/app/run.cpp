/*
 * Takes the program from its arguments to its exit code. Run parses the options and either prints
 * the answer or plays; Play prepares the runtime's options, opens the window, and joins the two in
 * a MainLoop that lasts until the window closes. Failures travel as exceptions to Run, which logs
 * them and picks the code.
 */
#include "app/run.h"

#include <random>

#include "app/main_loop.h"
#include "app/modules.h"
#include "app/options.h"
#include "base/data/data_node.h"
#include "base/log.h"
#include "engine/runtime.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/quit_signals.h"
#include "platform/window.h"

namespace App {
namespace {

constexpr int kQuit = 0;
constexpr int kCannotRun = 1;
constexpr int kBadUsage = 2;

Platform::Settings LoadSettings(const Options& options) {
    try {
        // A settings file that cannot be understood is reported as bad usage, so the program ends
        // with 2 and not 1.
        return options.settingsFile ? Platform::Settings::Load(*options.settingsFile)
                                    : Platform::Settings();
    } catch (const DataError& error) {
        throw UsageError(error.what());
    }
}

Engine::RuntimeOptions PrepareRuntime(const Options& options) {
    const Platform::Settings settings = LoadSettings(options);
    const std::filesystem::path dataFolder =
        options.dataFolder ? *options.dataFolder : Platform::DefaultDataFolder();
    return {.clock = std::make_shared<Platform::SystemClock>(),
            .store = Platform::KeyValueStore::Open(dataFolder),
            .device = settings.Override(Platform::DetectDevice()),
            .settings = settings,
            .seed = options.seed.value_or(std::random_device()()),
            .assetsFolder = Platform::AssetsFolder(),
            .dataFolder = dataFolder,
            .modules = Modules()};
}

void Play(const Options& options) {
    // Quit signals are held before the store is opened and released once the window exists.
    Platform::HoldQuitSignals();
    Engine::RuntimeOptions prepared = PrepareRuntime(options);
    Platform::Window window({.title = prepared.device.productName, .size = options.size});
    Platform::ReleaseQuitSignals();
    // The density is known only once the window is open, and must be set before the options are
    // moved into the runtime.
    prepared.device.dotsPerInch = window.DotsPerInch();

    // Locals are destroyed in reverse order, so the window outlives the runtime and the loop that
    // use it. The loop is made before Start because its constructor attaches the renderer.
    Engine::Runtime runtime(std::move(prepared));
    MainLoop loop(runtime, window);
    runtime.Start();
    loop.Run();
}

}  // namespace

int Run(const std::vector<std::string>& arguments) {
    try {
        const Options options = Options::Parse(arguments);
        if (options.answer) {
            fmt::print("{}", *options.answer);
        } else {
            Play(options);
        }
        return kQuit;
    } catch (const UsageError& error) {
        // UsageError is itself a std::exception, so its handler must stay first or bad usage would
        // end with 1.
        Log::Error("{}", error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return kCannotRun;
    }
}

}  // namespace App
