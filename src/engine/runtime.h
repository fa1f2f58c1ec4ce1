#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "base/context.h"
#include "base/event.h"
#include "platform/clock.h"
#include "platform/device_facts.h"
#include "platform/settings.h"

namespace Platform {
class KeyValueStore;
}

namespace Engine {

/// Everything that a runtime takes from the world outside it.
struct RuntimeOptions {
    std::shared_ptr<Platform::Clock> clock;
    std::shared_ptr<Platform::KeyValueStore> store;
    Platform::DeviceFacts device;
    Platform::Settings settings;
    std::uint64_t seed = 0;
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;  ///< where downloads are cached

    /// Run in order as the runtime is made: each registers its types, binds its interfaces with
    /// `Provide` and subscribes to the start-up hooks.
    std::vector<std::function<void()>> modules;
};

/// One launch of the application, and the owner of all its state. It draws nothing and reads no
/// device, so the same options, input and clock readings give the same run.
class Runtime final : public Context {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime() override;

    /// The living runtime. Throws when there is none.
    static Runtime& Current();

    /// Runs the start-up hooks around loading the first scene, and reports that it has focus.
    void Start();

    /// Plays one frame up to the clock's present. Out of focus only tasks and timers go on.
    void RunFrame();

    void SetFocus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }

    /// Loses focus, gives the work that holds a `Tasks::DelayQuit` up to a second, and tells the
    /// components.
    void Quit();
    bool IsQuitting() const { return _isQuitting; }

    /// Real seconds since the runtime was made.
    double Uptime() const { return Clock().Seconds() - _startedAt; }

    const Platform::Clock& Clock() const { return *_options.clock; }
    Platform::KeyValueStore& Store() const { return *_options.store; }
    const Platform::DeviceFacts& Device() const { return _options.device; }
    const Platform::Settings& Settings() const { return _options.settings; }
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

    /// Whether design-time aids are on, and the application behaves as inside an editor.
    bool IsEditor() const { return Device().install == Platform::InstallMode::Editor; }

    Event<> beforeFirstScene;
    Event<> afterFirstScene;

private:
    void ShutDown();

    RuntimeOptions _options;
    double _startedAt;
    bool _hasFocus = true;
    bool _isQuitting = false;
};

}  // namespace Engine
