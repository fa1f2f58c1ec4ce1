/*
 * Eases values towards a target, for numbers, vectors and angles. The damping functions share one
 * spring step and keep nothing between calls: the caller passes the last result and `velocity`
 * back in.
 */
#include "base/maths/interpolation.h"

#include <cmath>

namespace Math {
namespace {

// Keeps the division in `StepSpring` finite for a smooth time of zero or less.
constexpr float kShortestSmoothTime = 0.0001F;  ///< seconds

template <class T>
T StepSpring(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, kShortestSmoothTime);
    const float x = omega * deltaTime;
    // Stays between 0 and 1 for any positive step, so a long frame does not make the spring blow
    // up.
    const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);  // about exp(-x)
    const T change = current - target;
    const T pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    const T next = target + (change + pull) * decay;

    // Positive when the step ends beyond the target as seen from its start; it then stops exactly
    // there, at rest.
    const bool passesTarget = glm::dot(target - current, next - target) > 0;
    if (passesTarget) {
        velocity = T(0);
        return target;
    }
    return next;
}

}  // namespace

float SmoothStep(float from, float to, float ratio) {
    return Lerp(from, to, glm::smoothstep(0.0F, 1.0F, ratio));
}

float DeltaAngle(float from, float to) {
    // `glm::mod` is not negative for a negative difference: from 350 to 10 gives 20, and from 10
    // to 350 gives 340, then -20.
    const float turn = glm::mod(to - from, 360.0F);
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return StepSpring(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return StepSpring(current, target, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime) {
    // The result is not wrapped: from 350 towards 10 it heads for 370.
    return StepSpring(current, current + DeltaAngle(current, target), velocity, smoothTime,
                      deltaTime);
}

}  // namespace Math
