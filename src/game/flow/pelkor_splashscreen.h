#pragma once

#include "engine/scene/scenes.h"

namespace Pelkor {

class PelkorSplashscreen final : public Engine::Component {
public:
    /// Goes on to the next scene of the build order.
    void SkipScene() { Engine::Scenes::Load(Engine::Scenes::Active().buildIndex + 1); }

    BOOST_DESCRIBE_CLASS(PelkorSplashscreen, (Component), (SkipScene), (), ())
};

}  // namespace Pelkor
