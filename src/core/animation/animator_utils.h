#pragma once

#include "engine/animation/animator.h"

namespace Pelkor::Tools::Extensions {

class AnimatorUtils {
public:
    /// Plays a state from its start, and ends once it has played through or given way to another.
    static Routine PlayAndWaitAnimationEnd(Ref<Engine::Animator> animator, std::string stateName,
                                           int layerIndex) {
        animator->Play(stateName, layerIndex, 0);
        co_await NextFrame();
        co_await Until([&] {
            const Engine::StateInfo state =
                animator ? animator->CurrentState(layerIndex) : Engine::StateInfo();
            return !state.IsName(stateName) || state.normalizedTime >= 1;
        });
    }
};

}  // namespace Pelkor::Tools::Extensions
