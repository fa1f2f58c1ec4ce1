#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_parameters.h"
#include "engine/animation/state_hook.h"

namespace Engine {

/// Layers of states, ready to play: what a controller's text comes to once its names are resolved.
struct StateMachine {
    struct Destination {
        std::size_t state;
        float fade;  ///< seconds
    };

    struct Transition {
        bool IsOpen(const AnimationParameters& parameters) const;

        ParameterId parameter;
        float threshold;
        bool opensAbove;
        std::optional<Destination> destination;  ///< none to use up a trigger and stay
    };

    /// A clip, and the value of the blend parameter at which it plays alone.
    struct Motion {
        std::size_t clip;
        float position;
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;
        std::optional<ParameterId> blend;
        float speed = 1;
        std::optional<ParameterId> speedFrom;
        std::vector<Transition> transitions;  ///< its own, then those from any state
        std::optional<Destination> next;
        std::vector<std::shared_ptr<StateHook>> hooks;
    };

    struct Layer {
        std::optional<std::size_t> FindState(std::string_view name) const;

        std::vector<State> states;  ///< it starts in the first
        float weight = 1;
    };

    std::vector<Layer> layers;  ///< the base first
    std::vector<std::shared_ptr<AnimationClip>> clips;
    AnimationParameters initialParameters;
};

/// A state machine as designers write it; see docs/reference/animation.md.
class AnimationController : public Asset {
public:
    /// Conditions, each with the state that it leads to.
    using Transitions = OrderedMap<std::string, DataNode>;

    struct State {
        std::shared_ptr<AnimationClip> clip;
        std::string blend;
        OrderedMap<float, std::shared_ptr<AnimationClip>> clips;
        float speed = 1;
        std::string speedFrom;
        Transitions on;
        DataNode then;
        std::vector<std::shared_ptr<StateHook>> hooks;

        BOOST_DESCRIBE_CLASS(State, (), (clip, blend, clips, speed, speedFrom, on, then, hooks), (),
                             ())
    };

    struct Layer {
        OrderedMap<std::string, State> states;
        Transitions any;
        float weight = 1;

        BOOST_DESCRIBE_CLASS(Layer, (), (states, any, weight), (), ())
    };

    const StateMachine& Machine() const { return _machine; }

    /// Rises whenever the machine's clips are swapped.
    int Revision() const { return _revision; }

    void OnFieldsChanged() override;

protected:
    void SetMachine(StateMachine machine) { _machine = std::move(machine); }
    void SwapClips(std::vector<std::shared_ptr<AnimationClip>> clips) {
        _machine.clips = std::move(clips);
        ++_revision;
    }

private:
    OrderedMap<std::string, State> _states;
    Transitions _any;
    OrderedMap<std::string, Layer> _layers;
    OrderedMap<std::string, float> _parameters;
    float _fade = 0;  ///< seconds, for a transition that names none

    StateMachine _machine;
    int _revision = 0;

    BOOST_DESCRIBE_CLASS(AnimationController, (Asset), (), (),
                         (_states, _any, _layers, _parameters, _fade))
};

}  // namespace Engine
