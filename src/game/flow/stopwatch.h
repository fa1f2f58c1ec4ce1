#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Trelvane::Timer {

/// A timer that is an object of its own in the scene.
class Stopwatch final : public Engine::Component {
public:
    /// Calls back after that many game seconds, or sooner if the scene is unloaded.
    static void StartWatch(float time, std::function<void()> onDeath);

private:
    void Start() override;
    void OnDestroy() override;

    float _timer = 0;
    std::function<void()> _onDeath;

    BOOST_DESCRIBE_CLASS(Stopwatch, (Component), (), (), (_timer))
};

}  // namespace Trelvane::Timer
