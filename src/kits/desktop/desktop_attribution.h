#pragma once

#include "engine/routines/tasks.h"
#include "kits/attribution_kit.h"
#include "kits/desktop/trace.h"

namespace Kits {

/// Is enabled a frame after its start, and contacts no one.
class DesktopAttribution final : public AttributionKit {
public:
    void AttachForManualStart(Engine::SceneObject& /*host*/) override {}

    void Start(const Config& config) override {
        Trace("[attribution] start in {}",
              config.environment == Environment::Production ? "production" : "the sandbox");
        Engine::Tasks::Post([this] { _isEnabled = true; });
    }

    bool IsEnabled() const override { return _isEnabled; }

private:
    bool _isEnabled = false;
};

}  // namespace Kits
