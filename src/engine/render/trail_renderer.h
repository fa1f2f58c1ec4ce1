#pragma once

#include <deque>

#include "base/maths/curve.h"
#include "engine/render/drawable.h"

namespace Engine {

/// A ribbon, turned to the camera, along the way that its object has lately come.
class TrailRenderer : public Drawable {
public:
    void Draw(DrawQueue& queue) const override;

    /// Forgets the way so far. Call it after moving the object in a jump.
    void Clear() { _points.clear(); }

    float time = 0.3F;   ///< seconds for which a point stays
    float width = 0.3F;  ///< world units

    // Both run from 0 at the object to 1 at the far end.
    Curve widthCurve{{{0, 1}, {1, 0}}};
    Gradient gradient;

    bool emitting = true;
    bool unscaledTime = false;

private:
    struct Point {
        Vec3 position;
        float age = 0;  ///< seconds
    };

    void LateUpdate() override;
    void OnDisable() override;
    void Follow(Vec3 position);
    void ShortenTail();
    std::vector<Vec3> Spine() const;

    std::deque<Point> _points;  ///< newest first

    BOOST_DESCRIBE_CLASS(TrailRenderer, (Drawable),
                         (time, width, widthCurve, gradient, emitting, unscaledTime, Clear), (), ())
};

}  // namespace Engine
