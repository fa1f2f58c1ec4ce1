/*
 * Compiles a controller's written states into a StateMachine whose states and clips are referred
 * to by index and whose parameters are hashed names. OnFieldsChanged starts an empty machine and
 * runs one LayerReader per layer, the base first; all of them share the machine's clip list. A
 * reader creates its states before resolving the transitions between them.
 */
#include "engine/animation/animation_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text/strings.h"

namespace Engine {
namespace {

/// Between the 0 and the 1 that stand for a boolean.
constexpr float kBooleanThreshold = 0.5F;

// An empty name means that the state uses no such parameter, so it must not be hashed into an id.
std::optional<ParameterId> ParameterNamed(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional(ParameterId(name));
}

/// Reads "name", "not name", "name > 0.5" or "name < 0.5".
StateMachine::Transition ReadCondition(const DataNode& entry) {
    const std::vector<std::string> words = Strings::Split(entry.Key(), ' ');
    if (words.size() == 1 || (words.size() == 2 && words[0] == "not")) {
        // "grounded" opens above 0.5 and "not grounded" below it, which for booleans and triggers
        // separates 1 from 0. The destination stays empty here; AddTransitions fills it in.
        return {ParameterId(words.back()), kBooleanThreshold, words.size() == 1};
    }
    const std::optional<float> threshold = Strings::ToNumber<float>(words.back());
    // The word count is tested first, so a missing second word is not read.
    if (words.size() != 3 || !threshold || (words[1] != ">" && words[1] != "<")) {
        entry.Fail("expected a parameter, `not` a parameter, or a comparison with > or <");
    }
    return {ParameterId(words[0]), *threshold, words[1] == ">"};
}

/// Adds one written layer to a machine.
class LayerReader {
public:
    // Holds a reference into the machine's layers, which adding another layer may invalidate.
    // Finish with one reader before making the next.
    LayerReader(StateMachine& machine, float usualFade)
        : _clips(machine.clips), _layer(machine.layers.emplace_back()), _usualFade(usualFade) {}

    void Read(const AnimationController::Layer& written) {
        if (written.states.IsEmpty()) {
            throw std::invalid_argument("every layer needs a state");
        }
        _layer.weight = written.weight;
        for (const auto& [name, state] : written.states) {
            _layer.states.push_back({.name = name,
                                     .motions = ReadMotions(name, state),
                                     .blend = ParameterNamed(state.blend),
                                     .speed = state.speed,
                                     .speedFrom = ParameterNamed(state.speedFrom),
                                     .hooks = state.hooks});
        }
        // A second pass, because a state may lead to one written after it, and FindState knows
        // just the states already added.
        for (StateMachine::State& state : _layer.states) {
            const AnimationController::State& source = *written.states.Find(state.name);
            state.next = ReadDestination(source.then);
            AddTransitions(source.on, state);
            AddTransitions(written.any, state);
        }
    }

private:
    std::vector<StateMachine::Motion> ReadMotions(const std::string& name,
                                                  const AnimationController::State& state) {
        // Equal emptiness is the error: a blend parameter without clips, or clips without a
        // parameter to choose between them.
        if (state.blend.empty() != state.clips.IsEmpty()) {
            throw std::invalid_argument(name + " needs both `blend` and `clips`, or neither");
        }
        std::vector<StateMachine::Motion> motions;
        for (const auto& [position, clip] : state.clips) {
            motions.push_back({IndexOf(clip), position});
        }
        // Puts the motions in ascending position whatever order they were written in: 1, 0, 0.5
        // becomes 0, 0.5, 1.
        std::ranges::sort(motions, {}, &StateMachine::Motion::position);
        // A plain clip becomes a single motion at 0. With neither clip nor blend the state has no
        // motions.
        if (motions.empty() && state.clip) {
            motions.push_back({IndexOf(state.clip), 0});
        }
        return motions;
    }

    std::size_t IndexOf(const std::shared_ptr<AnimationClip>& clip) {
        if (!clip) {
            throw std::invalid_argument("a blend has an empty entry");
        }
        // A clip used in several states or layers is stored once and keeps its index. An unknown
        // one finds the end, which is exactly the index it gets when appended.
        const auto index =
            static_cast<std::size_t>(std::ranges::find(_clips, clip) - _clips.begin());
        if (index == _clips.size()) {
            _clips.push_back(clip);
        }
        return index;
    }

    void AddTransitions(const AnimationController::Transitions& written,
                        StateMachine::State& state) {
        for (const auto& [condition, entry] : written) {
            state.transitions.emplace_back(ReadCondition(entry)).destination =
                ReadDestination(entry);
        }
    }

    /// Reads "State", or "State 0.2" with the seconds of its cross-fade.
    std::optional<StateMachine::Destination> ReadDestination(const DataNode& node) const {
        // An empty entry gives no destination: as `then` the state has no successor, and under a
        // condition the transition leads nowhere.
        if (node.IsNull()) {
            return std::nullopt;
        }
        const std::vector<std::string> words = Strings::Split(node.Text(), ' ');
        const std::optional<std::size_t> state = _layer.FindState(words[0]);
        // "Run" takes the controller's usual fade, "Run 0.2" its own; a second word that is no
        // number leaves this empty and is reported below.
        const std::optional<float> fade =
            words.size() == 1 ? _usualFade : Strings::ToNumber<float>(words[1]);
        if (!state) {
            node.Fail(fmt::format("the layer has no state \"{}\"", words[0]));
        }
        if (!fade || words.size() > 2) {
            node.Fail("expected a state, and perhaps the seconds of a cross-fade");
        }
        return StateMachine::Destination{*state, *fade};
    }

    std::vector<std::shared_ptr<AnimationClip>>& _clips;
    StateMachine::Layer& _layer;
    float _usualFade;
};

}  // namespace

bool StateMachine::Transition::IsOpen(const AnimationParameters& parameters) const {
    const float value = parameters.Get(parameter);
    // Both comparisons are strict, so a value equal to the threshold leaves the transition closed
    // in either direction.
    return opensAbove ? value > threshold : value < threshold;
}

std::optional<std::size_t> StateMachine::Layer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found != states.end() ? std::optional(found - states.begin()) : std::nullopt;
}

void AnimationController::OnFieldsChanged() {
    // Cleared first, because the readers append, and a repeated load would otherwise pile up
    // layers and clips.
    _machine = {};
    // The controller's own states and any-transitions form the base layer, with the default weight
    // of 1.
    LayerReader(_machine, _fade).Read({_states, _any});
    for (const auto& [name, layer] : _layers) {
        LayerReader(_machine, _fade).Read(layer);
    }
    for (const auto& [name, value] : _parameters) {
        _machine.initialParameters.Set(ParameterId(name), value);
    }
}

}  // namespace Engine
