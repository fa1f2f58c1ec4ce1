#pragma once

#include <string_view>

#include "engine/assets/asset.h"

namespace Engine {

class Animator;

/// Where a layer of an animator stands.
struct StateInfo {
    bool IsName(std::string_view other) const { return name == other; }

    std::string_view name;
    float length = 0;          ///< seconds, at a speed of 1
    float normalizedTime = 0;  ///< plays gone by: 1 at the end of the first, and counting on
};

/// Code that runs with a state. Every animator in that state shares it, so it keeps nothing.
class StateHook : public Asset {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/,
                              int /*layer*/) const {}
    virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/,
                               int /*layer*/) const {}
    virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/,
                             int /*layer*/) const {}

private:
    BOOST_DESCRIBE_CLASS(StateHook, (Asset), (), (), ())
};

}  // namespace Engine
