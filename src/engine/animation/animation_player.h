#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A component that plays clips, in the animation step of every frame that finds it enabled.
class AnimationPlayer : public Component {
public:
    /// For the frame loop.
    static void AdvanceAll();

    bool realTime = false;  ///< keeps its pace whatever the time scale
    float speed = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void Advance(float seconds) = 0;

    BOOST_DESCRIBE_CLASS(AnimationPlayer, (Component), (realTime, speed), (), ())
};

}  // namespace Engine
