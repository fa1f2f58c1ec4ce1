#pragma once

#include "engine/scene/component.h"

namespace Trelvane::Camera {

/// In a boss chunk: gives the main camera the arena's own local pose as the chunk appears.
class BossCamera final : public Engine::Component {
    void OnEnable() override;

    Vec3 _initialPosition{0};
    Vec3 _initialRotation{0};  ///< Euler angles

    BOOST_DESCRIBE_CLASS(BossCamera, (Component), (), (), (_initialPosition, _initialRotation))
};

}  // namespace Trelvane::Camera
