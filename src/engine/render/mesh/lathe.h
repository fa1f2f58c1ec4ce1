#pragma once

#include <vector>

#include "engine/render/mesh/geometry.h"

namespace Engine {

/// A point of the outline that a lathe turns: x is its distance from the axis and y its height,
/// which runs towards negative z. Two points in one place make a crease.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

/// Continues a profile along a circle, between two angles in degrees from the outward direction.
void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps);

/// Continues a profile with a straight face, which looks to the right of its direction.
void AddFace(Profile& profile, Vec2 from, Vec2 to);

/// Turns a profile about the z axis, through `arc` degrees centred on the up axis.
Geometry Lathe(const Profile& profile, int segments, float arc);

}  // namespace Engine
