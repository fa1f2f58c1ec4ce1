#pragma once

#include <string>

namespace Engine {
class SceneObject;
}

namespace Kits {

/// An outside service that tells which campaign brought an installation.
class AttributionKit {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Warning, Error };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        bool allowSuppressLogLevel = false;
        LogLevel logLevel = LogLevel::Info;
        bool sendInBackground = false;
        bool eventBuffering = false;
        bool launchDeferredDeepLinks = false;
    };

    virtual ~AttributionKit() = default;

    /// Puts whatever component the kit needs on the object. It does nothing until `Start`.
    virtual void AttachForManualStart(Engine::SceneObject& host) = 0;

    /// Returns at once; the kit is enabled some time later.
    virtual void Start(const Config& config) = 0;
    virtual bool IsEnabled() const = 0;
};

}  // namespace Kits
