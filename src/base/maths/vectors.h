#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The world has x to the right, y up the level and z away from the viewer, so things rise from
/// the floor towards negative z. Angles are in degrees, counter-clockwise as the viewer sees them.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using PixelSize = glm::ivec2;

namespace Math {

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// The vector at unit length, or zero when it is too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// The angle between two vectors, from 0 to 180; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);

/// The angle of a direction in the plane, from the right axis, from -180 to 180.
float AngleOf(Vec2 direction);

/// The unit vector in the plane at an angle from the right axis.
Vec3 DirectionAt(float degrees);

/// The turn about the depth axis that brings the up axis onto a direction, from -180 to 180.
float AngleFromUp(Vec2 direction);

Quat RotationAboutZ(float degrees);

/// The rotation about z, then x, then y by the given angles.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

/// The rotation whose forward axis points along a direction; none for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace Math
