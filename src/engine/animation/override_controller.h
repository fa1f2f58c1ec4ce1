#pragma once

#include "engine/animation/animation_controller.h"

namespace Engine {

/// Another controller's state machine, with some of its clips swapped. An animator that is playing
/// it starts over when they change.
class OverrideController final : public AnimationController {
public:
    struct Override {
        std::shared_ptr<AnimationClip> baseClip;
        std::shared_ptr<AnimationClip> overrideClip;  ///< null to play the base clip
    };

    explicit OverrideController(const AnimationController& base) {
        SetMachine(base.Machine());
        for (const std::shared_ptr<AnimationClip>& clip : Machine().clips) {
            _overrides.push_back({clip, nullptr});
        }
    }

    /// One for each clip of the base controller, in its order.
    const std::vector<Override>& GetOverrides() const { return _overrides; }

    /// Pairs whose base clip the controller does not have are ignored.
    void ApplyOverrides(const std::vector<Override>& overrides) {
        std::vector<std::shared_ptr<AnimationClip>> clips;
        for (Override& own : _overrides) {
            const auto given = std::ranges::find(overrides, own.baseClip, &Override::baseClip);
            own = given != overrides.end() ? *given : own;
            clips.push_back(own.overrideClip ? own.overrideClip : own.baseClip);
        }
        SwapClips(std::move(clips));
    }

    /// Its machine is the base's, and never made from fields.
    void OnFieldsChanged() override {}

private:
    std::vector<Override> _overrides;
};

}  // namespace Engine
