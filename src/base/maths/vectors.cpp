/*
 * Converts between directions, angles and rotations, taking and giving degrees while the
 * trigonometry runs in radians. Vectors too short to have a direction become zero, and
 * `LookRotation` uses that to detect input it cannot follow.
 */
#include "base/maths/vectors.h"

#include <algorithm>
#include <cmath>

namespace Math {
namespace {

constexpr float kShortestDirection = 1e-5F;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vector(0);
}

Quat RotationAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

float Angle(Vec3 from, Vec3 to) {
    // Adding zero turns a negative zero, which atan2 reads as a half turn, into a plain one.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0F));
}

float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x + 0.0F));
}

Vec3 DirectionAt(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0};
}

float AngleFromUp(Vec2 direction) {
    // Turns the direction a quarter clockwise, so that up reads as 0 and right as -90.
    return AngleOf({direction.y, -direction.x});
}

Quat RotationAboutZ(float degrees) {
    return RotationAbout(kForward, degrees);
}

// The rightmost rotation applies first. `ToEuler` depends on this order.
Quat FromEuler(Vec3 degrees) {
    return RotationAbout(kUp, degrees.y) * RotationAbout(kRight, degrees.x) *
           RotationAboutZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kGimbalLockSine = 0.99999F;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, for which the arc sine is not a number.
    const float sineOfX = std::clamp(-m[2][1], -1.0F, 1.0F);
    const float x = std::asin(sineOfX);
    // With x near 90 or -90, y and z turn about the same axis and cannot be told apart, so z is
    // given as 0 and y takes the whole turn.
    if (std::abs(sineOfX) > kGimbalLockSine) {
        return glm::degrees(Vec3(x, std::atan2(-m[0][2], m[0][0]), 0));
    }
    return glm::degrees(Vec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) {
        return kNoRotation;
    }
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3(0)) {
        // `up` is zero or parallel to `forward`, so another axis stands in, chosen not to be
        // parallel as well. Looking along `kUp` uses `kBack` and gives `kRight`.
        right = Normalized(glm::cross(std::abs(forward.z) < 0.5F ? kBack : kUp, forward));
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace Math
