/*
 * Derives an upright rectangle from two transforms, which are read anew at each call, so moving
 * either corner moves the zone. The four bounds feed the corners, the random point and the design
 * box, and they need the end point to be set.
 */
#pragma once

#include <algorithm>

#include "base/maths/random.h"
#include "engine/render/design_lines.h"
#include "engine/scene/transform.h"

namespace Trelvane {

/// The rectangle between its own position and an opposite corner.
class AreaZone final : public Engine::Component, public Engine::DesignAid {
public:
    // The end point may lie on either side: with x at 5 here and 2 there, Minx is 2 and Maxx is 5.
    float Minx() const { return std::min(Position().x, _endPoint->Position().x); }
    float Maxx() const { return std::max(Position().x, _endPoint->Position().x); }
    float Miny() const { return std::min(Position().y, _endPoint->Position().y); }
    float Maxy() const { return std::max(Position().y, _endPoint->Position().y); }

    Vec3 TopRight() const { return {Maxx(), Maxy(), 0}; }
    Vec3 BottomRight() const { return {Maxx(), Miny(), 0}; }
    Vec3 BottomLeft() const { return {Minx(), Miny(), 0}; }
    Vec3 TopLeft() const { return {Minx(), Maxy(), 0}; }

    Vec3 GetRandomPosition() const {
        return {Random::Range(Minx(), Maxx()), Random::Range(Miny(), Maxy()), 0};
    }

private:
    void DrawDesignLines(Engine::DesignLines& lines) override {
        if (_endPoint) {
            lines.AddBox({BottomLeft(), TopRight()});
        }
    }

    Ref<Engine::Transform> _endPoint;

    BOOST_DESCRIBE_CLASS(AreaZone, (Component), (), (), (_endPoint))
};

}  // namespace Trelvane
