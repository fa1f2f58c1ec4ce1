#pragma once

#include <memory>
#include <optional>

#include "engine/animation/animation_player.h"
#include "engine/animation/rig.h"

namespace Engine {

/// Plays one authored clip from its start, and holds its last pose unless it loops.
class SequencePlayer final : public AnimationPlayer {
public:
    void Play();

    /// Puts what the clip moved back as it was before it first played.
    void Stop();

    bool IsPlaying() const { return _isPlaying; }

    void OnFieldsChanged() override;

private:
    void OnEnable() override;
    void Advance(float seconds) override;
    void ShowPose();

    std::shared_ptr<AnimationClip> _clip;
    bool _autoplay = false;  ///< plays each time it is enabled

    std::optional<Rig> _rig;
    Pose _pose;                    ///< empty until it has played
    std::optional<double> _plays;  ///< none before its first step
    bool _isPlaying = false;

    BOOST_DESCRIBE_CLASS(SequencePlayer, (AnimationPlayer), (Play, Stop), (), (_clip, _autoplay))
};

}  // namespace Engine
