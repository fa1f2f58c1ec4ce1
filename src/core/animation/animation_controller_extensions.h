#pragma once

#include <functional>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/override_controller.h"

/// Callbacks at the end of clips, and swapping clips by name.
class AnimationControllerExtensions {
public:
    using Clip = std::shared_ptr<Engine::AnimationClip>;
    using Action = std::function<void()>;

    /// A controller's overrides, by the name of their base clips; the first of a name counts.
    class ClipOverrides : public std::vector<Engine::OverrideController::Override> {
    public:
        explicit ClipOverrides(const Engine::OverrideController& controller)
            : vector(controller.GetOverrides()) {}

        /// Null, and no change, for a name that no base clip has.
        Clip Get(const std::string& name) const;
        void Set(const std::string& name, Clip clip);
    };

    /// Calls back at the end of the clip that follows the one playing now; never when none is.
    static void OnNextClipFinished(Engine::Animator& animator, Action action) {
        OnNextClipFinished(animator, 0, std::move(action));
    }
    static void OnNextClipFinished(Engine::Animator& animator, int layer, Action action);

    /// Calls back after the whole length of the clip playing now, however much of it has played.
    static void OnClipFinished(const Engine::Animator& animator, Action action) {
        OnClipFinished(animator, 0, std::move(action));
    }
    static void OnClipFinished(const Engine::Animator& animator, int layer, Action action);

    static std::optional<Engine::ClipInfo> GetCurrentClipInfo(const Engine::Animator& animator,
                                                              int layer);

    static std::shared_ptr<Engine::OverrideController> GetOverrideController(
        const Engine::AnimationController& controller);
    static void ReplaceAnimationBy(Engine::OverrideController& controller, const std::string& name,
                                   Clip clip);
    static void ReplaceAllAnimationsBy(Engine::OverrideController& controller, const Clip& clip);
    static void ReplaceAllAnimationsBy(Engine::OverrideController& controller,
                                       const std::vector<std::pair<std::string, Clip>>& clips);
};
