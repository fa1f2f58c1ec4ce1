#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Tips its object up the level, whichever way its parent is turned, so that a camera high above
/// sees an upright figure at nearly its full height. It takes over the object's rotation.
class Lean : public Component {
public:
    float angle = 25;  ///< degrees

private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;

    BOOST_DESCRIBE_CLASS(Lean, (Component), (angle), (), ())
};

}  // namespace Engine
