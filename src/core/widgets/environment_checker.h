#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

/// A warning panel. The one created last is the one in use.
class EnvironmentCheckerBehaviour final : public Engine::Component {
public:
    /// For its close button: the panel has a second to animate away.
    void OnClose();

    Ref<Engine::Animator> animator;  ///< "Show", "Close"

private:
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(EnvironmentCheckerBehaviour, (Component), (animator, OnClose), (), ())
};

class EnvironmentChecker {
public:
    static Ref<EnvironmentCheckerBehaviour>& environmentCheckerBehaviour();

    /// Shows the panel in use after a real second.
    static Routine DisplayWarning();
};
