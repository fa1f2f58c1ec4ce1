#pragma once

#include "engine/scene/scene_object.h"

namespace Pelkor::Tools::Runtime {

/// Removes its object on the platforms that it is not meant for. The desktop counts as Android.
class Disabler final : public Engine::Component {
public:
    void perform(bool stays) {
        if (!stays) {
            Engine::Destroy(Owner());
        }
    }

    bool showOnIOS = false;
    bool showOnAndroid = false;
    bool showOnWebGL = false;

private:
    void OnCreate() override { perform(showOnAndroid); }

    BOOST_DESCRIBE_CLASS(Disabler, (Component), (showOnIOS, showOnAndroid, showOnWebGL, perform),
                         (), ())
};

}  // namespace Pelkor::Tools::Runtime
