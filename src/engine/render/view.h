#pragma once

#include <array>

#include "base/maths/vectors.h"

namespace Engine {

/// What a camera sees at one moment.
class View {
public:
    struct Lens {
        float fieldOfView;  ///< degrees, from the lower edge to the upper
        float nearClip;
        float farClip;
    };

    View(Vec3 position, Quat rotation, const Lens& lens, PixelSize size);

    Vec3 Position() const { return _position; }
    Vec3 Right() const { return _axes[0]; }
    Vec3 Up() const { return _axes[1]; }
    Vec3 Forward() const { return _axes[2]; }
    const Mat4& WorldToClip() const { return _worldToClip; }

    /// How far ahead of the camera a point is.
    float DepthOf(Vec3 point) const { return glm::dot(point - _position, Forward()); }

    /// How many pixels a world unit covers at a point.
    float PixelsPerUnitAt(Vec3 point) const;

    /// False only when no part of the sphere can be seen.
    bool Sees(Vec3 center, float radius) const;

    /// Between the world and pixels from the lower left corner, with the depth as z.
    Vec3 ToScreen(Vec3 point) const;
    Vec3 ToWorld(Vec3 screenPoint) const;

private:
    Vec3 _position;
    glm::mat3 _axes;
    Vec2 _center;        ///< pixels
    float _focalLength;  ///< pixels
    float _nearClip;
    Mat4 _worldToClip;
    std::array<Vec4, 6> _planes;  ///< facing inwards
};

}  // namespace Engine
