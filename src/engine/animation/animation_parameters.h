#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace Engine {

/// The name of an animation parameter as a number, worked out by the compiler for a constant.
class ParameterId {
public:
    constexpr explicit ParameterId(std::string_view name) {
        for (const char letter : name) {
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * kFnvPrime;
        }
    }

    auto operator<=>(const ParameterId&) const = default;

private:
    static constexpr std::uint64_t kFnvPrime = 0x100000001B3;

    std::uint64_t _hash = 0xCBF29CE484222325;
};

/// The triggers, booleans and floats of one animator. They need no declaring: one that was never
/// set is 0, and a boolean or a waiting trigger is 1.
class AnimationParameters {
public:
    float Get(ParameterId id) const {
        const auto found = _values.find(id);
        return found != _values.end() ? found->second : 0;
    }

    /// Gives whether the value is a new one.
    bool Set(ParameterId id, float value) { return std::exchange(_values[id], value) != value; }

    void Fire(ParameterId trigger) {
        _values[trigger] = 1;
        _turns[trigger] = ++_firedCount;
    }

    /// For a waiting trigger, a number that is larger the later it was fired.
    std::optional<std::uint64_t> TurnOf(ParameterId id) const {
        const auto found = _turns.find(id);
        return found != _turns.end() ? std::optional(found->second) : std::nullopt;
    }

    /// Does nothing to a parameter that is no waiting trigger.
    void Clear(ParameterId trigger) {
        if (_turns.erase(trigger) > 0) {
            _values[trigger] = 0;
        }
    }

    void ClearTriggers() {
        while (!_turns.empty()) {
            Clear(_turns.begin()->first);
        }
    }

private:
    std::map<ParameterId, float> _values;
    std::map<ParameterId, std::uint64_t> _turns;
    std::uint64_t _firedCount = 0;
};

}  // namespace Engine
