#pragma once

#include "core/effects/shader_effect.h"

namespace FX {

/// Streaks the picture away from a centre, as at great speed. It switches itself off when the
/// device cannot run its shader.
class DirectionalBlur final : public Graphic::ShaderEffect {
public:
    static constexpr int DefaultDpi = 458;

    /// The screen's density, or the default when it is unknown.
    static float Dpi();

    float smoothTime = 0;  ///< game seconds in which the blur follows `Progress`
    float Progress = 0;
    float blurStrength = 0;  ///< inches of streak at the screen's edge, at a progress of 1
    Vec2 ScreenSpaceCenter{0};

private:
    void OnCreate() override;
    void SetProperties() override;

    float actualProgress = 0;
    float progressVelocity = 0;

    BOOST_DESCRIBE_CLASS(DirectionalBlur, (Graphic::ShaderEffect),
                         (smoothTime, Progress, blurStrength, ScreenSpaceCenter), (), ())
};

}  // namespace FX
