#pragma once

#include "engine/routines/tasks.h"
#include "kits/desktop/trace.h"
#include "kits/event_parameters.h"
#include "kits/game_analytics_kit.h"

namespace Kits {

/// Starts a frame after it is asked to, and contacts no one.
class DesktopGameAnalytics final : public GameAnalyticsKit {
public:
    void Attach(Engine::SceneObject& /*host*/) override {}

    void Initialize() override {
        Engine::Tasks::Post([] { Trace("[game analytics] started"); });
    }

    void SendDesignEvent(const std::string& name, float value) override {
        Trace("[game analytics] {} = {}", name, ToText(value));
    }
};

}  // namespace Kits
