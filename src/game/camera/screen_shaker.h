#pragma once

#include "engine/scene/component.h"

namespace Trelvane::Camera {

/// Shakes its object between random points about its parent's origin.
class ScreenShaker final : public Engine::Component {
public:
    /// Starts over. `strength` is in world units, and `smoothTime` in seconds for each move.
    void Shake(float strength, float smoothTime);
    void Stop();

private:
    void OnCreate() override;
    Routine ShakeRoutine(float strength, float smoothTime);
    Routine Approach(Vec3 target, float smoothTime);

    float _shakeDuration = 0;  ///< game seconds, counted only in the frames that end a move

    Vec3 _initialPosition{0};
    Vec3 _velocity{0};

    BOOST_DESCRIBE_CLASS(ScreenShaker, (Component), (Stop), (), (_shakeDuration))
};

}  // namespace Trelvane::Camera
