#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/animation/layer_playback.h"

namespace Engine {

/// Plays a controller's state machine on its object and the descendants.
///
/// Disabling it takes it back to its first states and drops the waiting triggers. What it is told
/// while disabled shows once it is enabled; without a controller it ignores everything.
class Animator final : public AnimationPlayer {
public:
    const std::shared_ptr<AnimationController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<AnimationController> controller);

    /// A trigger waits until a transition uses it up, or it is reset.
    void SetTrigger(ParameterId trigger);
    void ResetTrigger(ParameterId trigger) { _parameters.Clear(trigger); }
    void SetBool(ParameterId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetFloat(ParameterId parameter, float value);
    float GetFloat(ParameterId parameter) const { return _parameters.Get(parameter); }

    /// The same by name. A wired call has one argument, so data uses `TurnOn` and `TurnOff`.
    void SetTrigger(const std::string& name) { SetTrigger(ParameterId(name)); }
    void ResetTrigger(const std::string& name) { ResetTrigger(ParameterId(name)); }
    void SetBool(const std::string& name, bool value) { SetBool(ParameterId(name), value); }
    void SetFloat(const std::string& name, float value) { SetFloat(ParameterId(name), value); }
    void TurnOn(const std::string& name) { SetBool(name, true); }
    void TurnOff(const std::string& name) { SetBool(name, false); }

    /// Starts a state over, on the first layer that has it. An unknown state is logged as an error.
    void Play(const std::string& state) { CrossFade(state, 0); }
    void Play(const std::string& state, int layer, float normalizedTime = 0);

    /// Like `Play`, fading over a share of the length of the state that it leaves.
    void CrossFade(const std::string& state, float normalizedDuration);

    /// The base layer is number 0.
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    float LayerWeight(int layer) const { return _layers.at(layer).weight; }
    void SetLayerWeight(int layer, float weight);

    /// Blank, or empty, for a layer that it does not have.
    StateInfo CurrentState(int layer = 0) const;
    std::vector<ClipInfo> CurrentClips(int layer = 0) const;

    /// Every clip of the controller, in the order in which its states name them.
    std::span<const std::shared_ptr<AnimationClip>> Clips() const;

    /// Binds the controller's clips, and throws for one that does not fit the hierarchy.
    void OnFieldsChanged() override;

private:
    using Hook = void (StateHook::*)(Animator&, const StateInfo&, int) const;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
    std::optional<std::size_t> FindState(std::string_view state, int layer) const;
    void ReportUnknown(const std::string& state) const;
    void TakeTransitions();
    void Enter(int layer, StateMachine::Destination destination, double plays = 0);
    void CallHooks(int layer, Hook hook);
    void RewindLayers();
    void ShowPose();

    std::shared_ptr<AnimationController> _controller;

    std::shared_ptr<AnimationController> _boundController;
    int _boundRevision = 0;
    std::optional<Rig> _rig;
    AnimationParameters _parameters;
    std::vector<LayerPlayback> _layers;
    Pose _pose;
    bool _isResting = false;

    BOOST_DESCRIBE_CLASS(Animator, (AnimationPlayer),
                         ((void(const std::string&))SetTrigger,
                          (void(const std::string&))ResetTrigger, (void(const std::string&))Play,
                          TurnOn, TurnOff),
                         (), (_controller))
};

}  // namespace Engine
