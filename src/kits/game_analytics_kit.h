#pragma once

#include <string>

namespace Engine {
class SceneObject;
}

namespace Kits {

/// An outside service that charts a game's events by name and value.
class GameAnalyticsKit {
public:
    virtual ~GameAnalyticsKit() = default;

    /// Puts whatever the kit needs on the object: its main and its special-events components.
    virtual void Attach(Engine::SceneObject& host) = 0;

    /// Returns at once; the kit keeps the events that come before it has started.
    virtual void Initialize() = 0;
    virtual void SendDesignEvent(const std::string& name, float value) = 0;
};

}  // namespace Kits
