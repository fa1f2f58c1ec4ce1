#include "core/animation/animation_controller_extensions.h"

#include "core/scheduling/sequence.h"

namespace {

using namespace Engine;
using Extensions = AnimationControllerExtensions;
using Pelkor::Services::DevTools::Sequence;

const std::string& NameOf(const OverrideController::Override& pair) {
    return pair.baseClip->Name();
}

const AnimationClip* ClipOn(const Animator& animator, int layer) {
    const std::optional<ClipInfo> playing = Extensions::GetCurrentClipInfo(animator, layer);
    return playing ? &*playing->clip : nullptr;
}

Routine AwaitNextClip(Ref<Animator> animator, int layer, Extensions::Action action) {
    const AnimationClip* first = ClipOn(*animator, layer);
    while (first != nullptr) {
        co_await NextFrame();
        if (!animator) {
            co_return;
        }
        if (const AnimationClip* now = ClipOn(*animator, layer); now != nullptr && now != first) {
            Extensions::OnClipFinished(*animator, layer, action);
            co_return;
        }
    }
}

}  // namespace

Extensions::Clip Extensions::ClipOverrides::Get(const std::string& name) const {
    const auto pair = std::ranges::find(*this, name, NameOf);
    return pair != end() ? pair->overrideClip : nullptr;
}

void Extensions::ClipOverrides::Set(const std::string& name, Clip clip) {
    if (const auto pair = std::ranges::find(*this, name, NameOf); pair != end()) {
        pair->overrideClip = std::move(clip);
    }
}

void Extensions::OnNextClipFinished(Animator& animator, int layer, Action action) {
    Sequence::Run(AwaitNextClip(animator, layer, std::move(action)));
}

void Extensions::OnClipFinished(const Animator& animator, int layer, Action action) {
    if (const AnimationClip* clip = ClipOn(animator, layer)) {
        Sequence::RunRepeat(std::move(action), 1, clip->Length(), 0);
    }
}

std::optional<ClipInfo> Extensions::GetCurrentClipInfo(const Animator& animator, int layer) {
    const std::vector<ClipInfo> playing = animator.CurrentClips(layer);
    return playing.empty() ? std::nullopt : std::optional(playing.front());
}

std::shared_ptr<OverrideController> Extensions::GetOverrideController(
    const AnimationController& controller) {
    return std::make_shared<OverrideController>(controller);
}

void Extensions::ReplaceAnimationBy(OverrideController& controller, const std::string& name,
                                    Clip clip) {
    ReplaceAllAnimationsBy(controller, {std::pair(name, std::move(clip))});
}

void Extensions::ReplaceAllAnimationsBy(OverrideController& controller, const Clip& clip) {
    std::vector<std::pair<std::string, Clip>> clips;
    for (const OverrideController::Override& pair : controller.GetOverrides()) {
        clips.emplace_back(NameOf(pair), clip);
    }
    ReplaceAllAnimationsBy(controller, clips);
}

void Extensions::ReplaceAllAnimationsBy(OverrideController& controller,
                                        const std::vector<std::pair<std::string, Clip>>& clips) {
    ClipOverrides overrides(controller);
    for (const auto& [name, clip] : clips) {
        overrides.Set(name, clip);
    }
    controller.ApplyOverrides(overrides);
}
