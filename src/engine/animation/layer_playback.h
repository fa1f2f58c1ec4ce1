#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/rig.h"

namespace Engine {

/// A clip that is playing, and its share of its layer's pose.
struct ClipInfo {
    const AnimationClip* clip;
    float weight;
};

/// One layer of one animator: its state, how far that has played, and the fade into it.
class LayerPlayback {
public:
    LayerPlayback(const StateMachine::Layer& layer, const Rig& rig,
                  const AnimationParameters& parameters)
        : weight(layer.weight), _layer(layer), _rig(rig), _parameters(parameters) {}

    const StateMachine::State& Current() const { return _layer.states[_state]; }
    StateInfo Info() const;
    std::vector<ClipInfo> Clips() const;

    /// Whether the current state has had a step, and so its hooks have heard of it.
    bool HasBegun() const { return _hasBegun; }
    bool HasEnded() const { return _hasBegun && _plays >= 1; }
    /// Whether further steps would change nothing.
    bool IsResting() const;

    /// The transition to take now, if any. Of several waiting triggers the oldest goes first.
    const StateMachine::Transition* FindOpenTransition() const;

    /// A fade leads from the pose last shown, so it can cut into another without a jump.
    void Enter(StateMachine::Destination destination, double plays = 0);

    /// Plays on, and appends the calls that fall due.
    void Advance(float seconds, std::vector<MethodCall>& calls);

    /// Lays the layer over the pose of those below it.
    void LayOver(Pose& pose);

    float weight;

private:
    /// The two clips on either side of the blend parameter, which may be one and the same.
    struct Blend {
        std::size_t lower;
        std::size_t upper;
        float ratio;
    };

    std::optional<Blend> CurrentBlend() const;
    float Length() const;

    const StateMachine::Layer& _layer;
    const Rig& _rig;
    const AnimationParameters& _parameters;

    std::size_t _state = 0;
    double _plays = 0;
    bool _hasBegun = false;
    float _fadeLength = 0;  ///< seconds
    float _fadeLeft = 0;
    Pose _shown;
    Pose _fadingFrom;
    Pose _upperPose;
};

}  // namespace Engine
