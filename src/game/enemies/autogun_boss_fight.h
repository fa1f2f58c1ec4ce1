#pragma once

#include "engine/scene/transform.h"
#include "game/declarations.h"

namespace Trelvane {

/// Holds the camera on an anchor while the player is in the upper part of an arena, until the win.
class AutogunBossFight final : public Engine::Component {
    void Start() override;
    void Update() override;

    Ref<Engine::Transform> _trigger;  ///< its height splits the arena
    Ref<Engine::Transform> _cameraAnchor;
    float _smoothTime = 0;  ///< seconds

    Ref<Player> _player;
    Ref<Camera::SmoothFollow> _smoothFollow;
    Vec3 _velocity{0};

    BOOST_DESCRIBE_CLASS(AutogunBossFight, (Component), (), (),
                         (_trigger, _cameraAnchor, _smoothTime))
};

}  // namespace Trelvane
