#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Kits {

/// Shows the frames played in a real second.
class FrameCounter : public Engine::Component {
protected:
    void OnEnable() override { StartRoutine(CountRoutine()); }

private:
    void OnDisable() override { StopAllRoutines(); }
    Routine CountRoutine();

    Ref<Engine::Text> _label;

    BOOST_DESCRIBE_CLASS(FrameCounter, (Component), (), (), (_label))
};

}  // namespace Kits
