#pragma once

#include <algorithm>

#include "base/maths/vectors.h"

namespace Math {

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// The point at `ratio` of the way, which stops at either end.
template <class T>
T Lerp(const T& from, const T& to, float ratio) {
    return from + (to - from) * Clamp01(ratio);
}

/// Like `Lerp`, easing out of one end and into the other.
float SmoothStep(float from, float to, float ratio);

/// The shortest turn from one angle to another, above -180 and up to 180 degrees.
float DeltaAngle(float from, float to);

/// One step of a critically damped spring that nears its target in about `smoothTime` seconds and
/// never passes it. The caller keeps `velocity` from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// `SmoothDamp` for degrees, the short way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime);

}  // namespace Math
