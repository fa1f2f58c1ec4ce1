/*
 * Plays one launch of the game frame by frame, on a clock that PlayFrame advances. The constructor
 * saves the wanted level and starts the runtime. ReachHome then plays frames until the home screen
 * exists, and only after that may Flow and Player be used. Error lines logged meanwhile gather in
 * one list, which RequireNoErrors turns into a Failure.
 */
#include "playtest/playthrough.h"

#include "app/modules.h"
#include "base/log.h"
#include "core/storage/data_save.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/flow/homescreen.h"
#include "game/player/player.h"
#include "platform/files.h"
#include "platform/key_value_store.h"

namespace Playtest {
namespace {

constexpr double kLongestSplash = 2;  ///< seconds

}  // namespace

// RuntimeOptions reads _options and _clock and installs a listener that fills _errors, so these
// three have to stay declared before _runtime.
Playthrough::Playthrough(Options options)
    : _options(std::move(options)), _runtime(RuntimeOptions()) {
    if (_options.window != nullptr) {
        _loop.emplace(_runtime, *_options.window);
    }
    // Has to come before Start, so that the level is already saved when the game begins.
    if (_options.level) {
        Pelkor::Services::CustomUserData::DataSave::Set("PLAYER_LEVEL", *_options.level);
    }
    _runtime.Start();
}

Playthrough::~Playthrough() {
    _runtime.Quit();
}

void Playthrough::ReachHome() {
    // Counted in game time: at 60 frames a second the splash gets about 120 frames, however long
    // they really take.
    const double deadline = Seconds() + kLongestSplash;
    while (!(_flow = Engine::FindComponent<Trelvane::Ui::Homescreen>())) {
        if (Seconds() > deadline) {
            // A logged error says more than the timeout does, so it is thrown first if there is
            // one.
            RequireNoErrors();
            throw Failure("the splash never ends");
        }
        PlayFrame();
    }
    _player = Engine::FindComponent<Trelvane::Player>();
    PlayFrame();
}

void Playthrough::PlayFrame(double seconds) {
    _clock->Advance(seconds);
    runFrame ? runFrame() : _runtime.RunFrame();
}

void Playthrough::PlaySeconds(double seconds) {
    // The last frame may overshoot: 0.04 s at 60 frames a second runs three frames, which is 0.05
    // s.
    for (const double end = Seconds() + seconds; Seconds() < end;) {
        PlayFrame();
    }
}

void Playthrough::Draw() {
    _loop.value().Draw();
    Engine::Gpu::Device::Finish();
}

void Playthrough::SaveShot(const std::string& name) {
    if (_options.shotsFolder) {
        Draw();
        Platform::WriteFile(
            *_options.shotsFolder / fmt::format("seed{}-{}.png", _options.seed, name),
            Engine::Renderer::Find()->Screenshot().EncodePng());
    }
}

void Playthrough::RequireNoErrors() {
    if (isErrorExpected) {
        std::erase_if(_errors, isErrorExpected);
    }
    if (!_errors.empty()) {
        // The exchange empties the list, so later errors are dropped with the first and the next
        // call starts afresh.
        throw Failure("error logged: " + std::exchange(_errors, {}).front());
    }
}

Engine::RuntimeOptions Playthrough::RuntimeOptions() {
    Engine::RuntimeOptions runtime{
        .clock = _clock,
        .store = _options.store ? _options.store : Platform::KeyValueStore::InMemory(),
        .device = {.country = _options.country},
        .seed = _options.seed,
        .assetsFolder = Platform::AssetsFolder(),
        .modules = App::Modules()};
    runtime.settings.device.country = _options.country;
    // Goes in front of the game's own modules, so that errors logged while they are set up are
    // caught too.
    runtime.modules.insert(runtime.modules.begin(), [this] {
        Log::PrintNothing();
        Log::Listen([this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error) {
                _errors.push_back(line);
            }
        });
    });
    return runtime;
}

}  // namespace Playtest
