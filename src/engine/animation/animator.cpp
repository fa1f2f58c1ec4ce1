/*
 * Steps a controller's layers and writes their combined pose to the object through one rig. A step
 * rebinds if the controller or its revision has changed, takes transitions, advances the layers,
 * shows the pose and then makes the clips' calls. The layers hold references to the rig, the
 * parameters and the controller's data, so binding rebuilds them together. While the resting flag
 * is set, steps are skipped; a fired trigger, a layer weight or an entered state clears it.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// In seconds: how long a held pose counts as when a fade is a share of it.
constexpr float kLengthOfHeldPose = 1;

}  // namespace

void Animator::SetController(std::shared_ptr<AnimationController> controller) {
    _controller = std::move(controller);
    OnFieldsChanged();
}

void Animator::SetTrigger(ParameterId trigger) {
    _parameters.Fire(trigger);
    _isResting = false;
}

void Animator::SetFloat(ParameterId parameter, float value) {
    if (_parameters.Set(parameter, value)) {
        _isResting = false;
    }
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (const std::optional<std::size_t> found = FindState(state, layer)) {
        // The fade is 0 seconds, and normalizedTime counts plays, so 0.5 starts halfway through.
        Enter(layer, {*found, 0}, normalizedTime);
    } else {
        ReportUnknown(state);
    }
}

void Animator::CrossFade(const std::string& state, float normalizedDuration) {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (const std::optional<std::size_t> found = FindState(state, layer)) {
            // The share becomes seconds here: 0.25 of a 2 second state fades for 0.5 seconds, and
            // of a held pose for 0.25.
            const float length = CurrentState(layer).length;
            Enter(layer, {*found, normalizedDuration * (length > 0 ? length : kLengthOfHeldPose)});
            return;
        }
    }
    ReportUnknown(state);
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) {
        _layers[layer].weight = weight;
        _isResting = false;
    }
}

StateInfo Animator::CurrentState(int layer) const {
    return HasLayer(layer) ? _layers[layer].Info() : StateInfo{};
}

std::vector<ClipInfo> Animator::CurrentClips(int layer) const {
    return HasLayer(layer) ? _layers[layer].Clips() : std::vector<ClipInfo>{};
}

std::span<const std::shared_ptr<AnimationClip>> Animator::Clips() const {
    if (!_boundController) {
        return {};
    }
    return _boundController->Machine().clips;
}

void Animator::OnFieldsChanged() {
    const int revision = _controller ? _controller->Revision() : 0;
    if (_controller == _boundController && revision == _boundRevision) {
        return;
    }
    // The old rig puts back the rest values before it goes, because the new one reads its own rest
    // pose from the object. Otherwise the last animated pose would become the new rest.
    if (!_pose.empty()) {
        _rig->Apply(_rig->RestPose());
        _pose.clear();
    }
    _rig = _controller ? std::optional(Rig(Owner(), _controller->Machine().clips)) : std::nullopt;
    _parameters = _controller ? _controller->Machine().initialParameters : AnimationParameters{};
    // Shares ownership, as the layers refer to this controller's data until the next binding.
    _boundController = _controller;
    _boundRevision = revision;
    _layers.clear();
    if (_controller) {
        for (const StateMachine::Layer& layer : _controller->Machine().layers) {
            _layers.emplace_back(layer, *_rig, _parameters);
        }
    }
    _isResting = false;
}

void Animator::OnEnable() {
    AnimationPlayer::OnEnable();
    // This frame's animation step may be over, and the object must not be drawn unposed.
    if (_rig) {
        ShowPose();
    }
}

void Animator::OnDisable() {
    AnimationPlayer::OnDisable();
    _parameters.ClearTriggers();
    RewindLayers();
}

void Animator::Advance(float seconds) {
    // A revised controller must be noticed before the resting check, which would skip the step.
    OnFieldsChanged();
    if (_isResting || !_rig) {
        return;
    }
    TakeTransitions();
    std::vector<MethodCall> calls;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        // Enter only marks a state as not begun, so OnStateEnter comes with its first step.
        if (!_layers[layer].HasBegun()) {
            CallHooks(layer, &StateHook::OnStateEnter);
        }
        _layers[layer].Advance(seconds, calls);
        CallHooks(layer, &StateHook::OnStateUpdate);
    }
    _isResting = std::ranges::all_of(_layers, &LayerPlayback::IsResting);
    ShowPose();
    // Made last, when the resting flag is settled, so that a call which plays a state or fires a
    // trigger can clear it again.
    for (const MethodCall& call : calls) {
        call.Invoke();
    }
}

std::optional<std::size_t> Animator::FindState(std::string_view state, int layer) const {
    return HasLayer(layer) ? _boundController->Machine().layers[layer].FindState(state)
                           : std::nullopt;
}

void Animator::ReportUnknown(const std::string& state) const {
    if (_boundController) {
        Log::Error("The animator of \"{}\" has no state \"{}\"", Owner().Name(), state);
    }
}

void Animator::TakeTransitions() {
    // Triggers are used up afterwards, so that one of them can move several layers.
    std::vector<ParameterId> used;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerPlayback& playback = _layers[layer];
        std::optional<StateMachine::Destination> destination;
        if (const StateMachine::Transition* transition = playback.FindOpenTransition()) {
            // Noted even when the transition has no destination, so its trigger is used up without
            // a move.
            used.push_back(transition->parameter);
            destination = transition->destination;
        } else if (playback.HasEnded()) {
            destination = playback.Current().next;
        }
        if (destination) {
            Enter(layer, *destination);
        }
    }
    for (const ParameterId trigger : used) {
        _parameters.Clear(trigger);
    }
}

void Animator::Enter(int layer, StateMachine::Destination destination, double plays) {
    // A state replaced before its first step had no OnStateEnter, so it gets no OnStateExit
    // either.
    if (_layers[layer].HasBegun()) {
        CallHooks(layer, &StateHook::OnStateExit);
    }
    _layers[layer].Enter(destination, plays);
    // Makes the next Apply write every property, even those whose numbers stay the same.
    _rig->ForgetApplied();
    _isResting = false;
}

void Animator::CallHooks(int layer, Hook hook) {
    for (const std::shared_ptr<StateHook>& each : _layers[layer].Current().hooks) {
        (*each.*hook)(*this, CurrentState(layer), layer);
    }
}

void Animator::RewindLayers() {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        Enter(layer, {0, 0});
    }
}

void Animator::ShowPose() {
    // Starting from rest gives back their rest value to properties that the current clips do not
    // drive.
    _pose = _rig->RestPose();
    for (LayerPlayback& layer : _layers) {
        layer.LayOver(_pose);
    }
    _rig->Apply(_pose);
}

}  // namespace Engine
