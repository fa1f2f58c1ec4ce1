#pragma once

#include "engine/animation/animator.h"

/// Shows its state's layer for one play of the state, and then takes the layer out of the way.
class DeflectBehaviour final : public Engine::StateHook {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::StateInfo& /*state*/,
                      int layer) const override {
        animator.SetLayerWeight(layer, 1);
    }

    void OnStateUpdate(Engine::Animator& animator, const Engine::StateInfo& state,
                       int layer) const override {
        animator.SetLayerWeight(layer, state.normalizedTime >= 1 ? 0 : 1);
    }

    void OnStateExit(Engine::Animator& animator, const Engine::StateInfo& /*state*/,
                     int layer) const override {
        animator.SetLayerWeight(layer, 0);
    }

    BOOST_DESCRIBE_CLASS(DeflectBehaviour, (StateHook), (), (), ())
};
