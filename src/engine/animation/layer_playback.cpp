/*
 * Tracks one layer's state as a count of plays and turns it into a pose. Advance moves the count
 * and collects due calls; LayOver samples the blended clips, mixes in the fade and covers the pose
 * below. Enter keeps the last shown pose to fade from, so there is no fade before the first
 * LayOver. CurrentBlend picks the clips for all of this from the live parameters.
 */
#include "engine/animation/layer_playback.h"

#include <algorithm>

namespace Engine {

StateInfo LayerPlayback::Info() const {
    return {Current().name, Length(), static_cast<float>(_plays)};
}

std::vector<ClipInfo> LayerPlayback::Clips() const {
    std::vector<ClipInfo> clips;
    if (const std::optional<Blend> blend = CurrentBlend()) {
        clips.push_back({&_rig.Clip(blend->lower), 1 - blend->ratio});
        if (blend->ratio > 0) {
            clips.push_back({&_rig.Clip(blend->upper), blend->ratio});
        }
    }
    return clips;
}

// Looks at all motions of the state, not only the blended ones.
bool LayerPlayback::IsResting() const {
    const StateMachine::State& state = Current();
    const bool loops = std::ranges::any_of(state.motions, [&](const StateMachine::Motion& motion) {
        return _rig.Clip(motion.clip).Loops();
    });
    return HasEnded() && !loops && _fadeLeft <= 0 && !state.next && state.hooks.empty() &&
           FindOpenTransition() == nullptr;
}

const StateMachine::Transition* LayerPlayback::FindOpenTransition() const {
    const StateMachine::Transition* chosen = nullptr;
    std::optional<std::uint64_t> chosenTurn;
    for (const StateMachine::Transition& transition : Current().transitions) {
        if (!transition.IsOpen(_parameters)) {
            continue;
        }
        // A parameter with a turn beats one without, wherever it is listed. Of turns 7 and 4, 4
        // wins; without turns, the first transition that leads to another state does.
        const std::optional<std::uint64_t> turn = _parameters.TurnOf(transition.parameter);
        const bool leadsAway = transition.destination && transition.destination->state != _state;
        // Only a trigger restarts a state: a boolean would do so for as long as it held.
        if (turn ? !chosenTurn || *turn < *chosenTurn : chosen == nullptr && leadsAway) {
            chosen = &transition;
            chosenTurn = turn;
        }
    }
    return chosen;
}

void LayerPlayback::Enter(StateMachine::Destination destination, double plays) {
    _state = destination.state;
    _plays = plays;
    _hasBegun = false;
    _fadingFrom = _shown;
    _fadeLength = _fadeLeft = _shown.empty() ? 0 : destination.fade;
}

void LayerPlayback::Advance(float seconds, std::vector<MethodCall>& calls) {
    const StateMachine::State& state = Current();
    const float speed = state.speed * (state.speedFrom ? _parameters.Get(*state.speedFrom) : 1);
    const float length = Length();
    // No value means that calls at the very start are still due. A state entered partway leaves
    // out those up to its starting point.
    const std::optional<double> before =
        _hasBegun || _plays > 0 ? std::optional(_plays) : std::nullopt;
    // A 2 second state at speed 1.5 gains 0.075 plays in 0.1 seconds. With a negative speed it
    // stands still, and a held pose has ended after its first step.
    _plays = length > 0 ? _plays + std::max(seconds * speed, 0.0F) / length : 1;
    _fadeLeft = std::max(_fadeLeft - seconds, 0.0F);
    _hasBegun = true;
    if (const std::optional<Blend> blend = CurrentBlend()) {
        // Only the heavier clip makes its calls, which at exactly 0.5 is the upper one.
        _rig.CollectCalls(blend->ratio < 0.5F ? blend->lower : blend->upper, before, _plays, calls);
    }
}

void LayerPlayback::LayOver(Pose& pose) {
    _shown = pose;
    if (const std::optional<Blend> blend = CurrentBlend()) {
        _rig.Sample(blend->lower, _plays, _shown);
        if (blend->ratio > 0) {
            _upperPose = pose;
            _rig.Sample(blend->upper, _plays, _upperPose);
            _rig.Mix(_shown, _upperPose, blend->ratio);
        }
    }
    if (_fadeLeft > 0) {
        // With 0.125 of 0.5 seconds left, a quarter of the old pose remains.
        _rig.Mix(_shown, _fadingFrom, _fadeLeft / _fadeLength);
    }
    _rig.Mix(pose, _shown, weight);
}

std::optional<LayerPlayback::Blend> LayerPlayback::CurrentBlend() const {
    const std::vector<StateMachine::Motion>& motions = Current().motions;
    if (motions.empty()) {
        return std::nullopt;
    }
    const float value = Current().blend ? _parameters.Get(*Current().blend) : 0;
    // Needs motions sorted by position. With positions 0, 2 and 6, the value 3 lies between 2 and
    // 6 at ratio 0.25; below 0, or from 6 on, a single clip plays.
    const auto upper =
        std::ranges::upper_bound(motions, value, {}, &StateMachine::Motion::position);
    const auto lower = upper == motions.begin() ? upper : std::prev(upper);
    if (upper == lower || upper == motions.end()) {
        return Blend{lower->clip, lower->clip, 0};
    }
    return Blend{lower->clip, upper->clip,
                 (value - lower->position) / (upper->position - lower->position)};
}

float LayerPlayback::Length() const {
    const std::optional<Blend> blend = CurrentBlend();
    if (!blend) {
        return 0;
    }
    // Clips of 1 and 2 seconds at ratio 0.25 last 1.25 seconds. Both are sampled at the same share
    // of their length, which keeps them in step.
    const float lower = _rig.Clip(blend->lower).Length();
    const float upper = _rig.Clip(blend->upper).Length();
    // A held pose has no pace of its own to bring to a blend.
    return lower > 0 && upper > 0 ? glm::mix(lower, upper, blend->ratio) : std::max(lower, upper);
}

}  // namespace Engine
