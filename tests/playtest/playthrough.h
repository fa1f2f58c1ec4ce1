#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "base/ref.h"
#include "engine/runtime.h"
#include "platform/window.h"
#include "support/pointer_driver.h"

namespace Trelvane {
class Player;
namespace Ui {
class Homescreen;
}
}  // namespace Trelvane

namespace Playtest {

/// Something that a player would call broken.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One launch of the shipped game on the manual clock, worked through the pointer.
class Playthrough {
public:
    struct Options {
        std::uint64_t seed = 1;
        int framesPerSecond = 60;
        std::optional<int> level;  ///< saved before the start
        std::string country = "US";
        std::shared_ptr<Platform::KeyValueStore> store;  ///< null for a fresh one in memory
        Platform::Window* window = nullptr;              ///< null when nothing is to be drawn
        std::optional<std::filesystem::path> shotsFolder;
    };

    /// Starts the application, which shows its splash.
    explicit Playthrough(Options options);
    ~Playthrough();

    /// Plays through the splash.
    void ReachHome();

    void PlayFrame() { PlayFrame(1.0 / _options.framesPerSecond); }
    void PlayFrame(double seconds);
    void PlaySeconds(double seconds);

    /// Draws the present frame and waits for the picture.
    void Draw();

    /// Saves a picture of the present frame, when there is a folder for them.
    void SaveShot(const std::string& name);

    /// Throws a `Failure` with the first error line logged since the last call.
    void RequireNoErrors();

    Engine::Runtime& Runtime() { return _runtime; }
    double Seconds() const { return _clock->Seconds(); }
    Trelvane::Ui::Homescreen& Flow() const { return *_flow; }
    Trelvane::Player& Player() const { return *_player; }

    PointerDriver pointer{[this] { PlayFrame(); }};

    /// Picks out the error lines that are no failure.
    std::function<bool(const std::string& line)> isErrorExpected;

    /// Stands in for `Runtime::RunFrame`, for whoever wants to time or watch each frame.
    std::function<void()> runFrame;

private:
    Engine::RuntimeOptions RuntimeOptions();

    Options _options;
    std::shared_ptr<Platform::ManualClock> _clock = std::make_shared<Platform::ManualClock>();
    std::vector<std::string> _errors;
    Engine::Runtime _runtime;
    std::optional<App::MainLoop> _loop;
    Ref<Trelvane::Ui::Homescreen> _flow;
    Ref<Trelvane::Player> _player;
};

}  // namespace Playtest
