/*
 * Derives a camera's matrix, clip planes and focal length once, then uses them to cull spheres and
 * to convert between world and screen.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

View::View(Vec3 position, Quat rotation, const Lens& lens, PixelSize size)
    : _position(position),
      _axes(glm::mat3_cast(rotation)),
      _center(Vec2(size) / 2.0F),
      _focalLength(_center.y / std::tan(glm::radians(lens.fieldOfView) / 2)),
      _nearClip(lens.nearClip),
      _worldToClip(glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), _center.x / _center.y,
                                         lens.nearClip, lens.farClip) *
                   glm::translate(Mat4(glm::transpose(_axes)), -position)) {
    const Mat4 rows = glm::transpose(_worldToClip);
    _planes = {rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[0],
               rows[3] - rows[0], rows[3] + rows[2], rows[3] - rows[2]};
    // Scaled to unit normals, so that Sees can compare a plane's result with a radius as a
    // distance.
    for (Vec4& plane : _planes) {
        plane /= glm::length(Vec3(plane));
    }
}

float View::PixelsPerUnitAt(Vec3 point) const {
    // A focal length of 540 pixels gives 54 a unit at depth 10. The near clip as least depth
    // avoids zero and negative divisors.
    return _focalLength / std::max(DepthOf(point), _nearClip);
}

bool View::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(
        _planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

Vec3 View::ToScreen(Vec3 point) const {
    // With the vector on the left, the product gives its components along the camera's axes.
    const Vec3 seen = (point - _position) * _axes;
    return {_center + Vec2(seen) * PixelsPerUnitAt(point), seen.z};
}

Vec3 View::ToWorld(Vec3 screenPoint) const {
    // Its depth is 1, so multiplying by z reaches the wanted depth.
    const Vec3 direction((Vec2(screenPoint) - _center) / _focalLength, 1);
    return _position + _axes * direction * screenPoint.z;
}

}  // namespace Engine
