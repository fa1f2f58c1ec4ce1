/*
 * Answers geometric questions about boxes and circles by handing them to Box2D. A Shape holds
 * plain numbers; each query builds a Solid from them, which supplies the Box2D form, its place
 * and, for FirstTouch, its sweep. Whether the radius is set decides between circle and box
 * throughout.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_time_of_impact.h>

namespace Engine {
namespace {

b2Vec2 ToBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace

/// A shape in Box2D's terms, made for the length of one query.
class Shape::Solid {
public:
    // It keeps a reference to the shape, which therefore has to outlive it.
    explicit Solid(const Shape& shape) : _shape(shape) {
        if (shape._radius) {
            _circle.m_radius = *shape._radius;
        } else {
            _box.SetAsBox(shape._halfSize.x, shape._halfSize.y);
            // Box2D gives polygons a thin skin by default; without it, boxes meet at their own
            // edges.
            _box.m_radius = 0;
        }
    }

    const b2Shape& Form() const {
        return _shape._radius ? static_cast<const b2Shape&>(_circle) : _box;
    }

    b2Transform Place() const { return {ToBox2d(_shape._center), b2Rot(_shape._radians)}; }

    // The shape stands where its way ended, so the sweep starts at the centre minus travel. Equal
    // angles make it slide without turning.
    b2Sweep Arrival(Vec2 travel) const {
        return {.localCenter = {0, 0},
                .c0 = ToBox2d(_shape._center - travel),
                .c = ToBox2d(_shape._center),
                .a0 = _shape._radians,
                .a = _shape._radians,
                .alpha0 = 0};
    }

private:
    const Shape& _shape;
    b2CircleShape _circle;
    b2PolygonShape _box;
};

Shape Shape::Box(Vec2 center, Vec2 size, float degrees) {
    Shape box;
    box._center = center;
    box._halfSize = glm::abs(size) / 2.0F;
    box._radians = glm::radians(degrees);
    const Vec2 along = glm::abs(Vec2(Math::DirectionAt(degrees)));
    // Half the extent of the turned box on each axis. At 90 degrees `along` is (0, 1), so a half
    // size of (2, 1) reaches (1, 2).
    const Vec2 reach = along * box._halfSize.x + Vec2(along.y, along.x) * box._halfSize.y;
    // Bounds only rule shapes out, so they err on the large side of any rounding.
    box._bounds = {center - reach - b2_linearSlop, center + reach + b2_linearSlop};
    return box;
}

Shape Shape::Circle(Vec2 center, float radius) {
    // The enclosing square supplies centre and bounds; setting the radius then makes it a circle
    // to Solid.
    Shape circle = Box(center, Vec2(2 * radius), 0);
    circle._radius = radius;
    return circle;
}

std::optional<Shape::Entry> Shape::Intersect(Vec2 from, Vec2 to) const {
    const Solid solid(*this);
    b2RayCastOutput output{};
    // The 1 is the largest fraction allowed, so the ray ends at `to` and goes no further.
    if (!solid.Form().RayCast(&output, {ToBox2d(from), ToBox2d(to), 1}, solid.Place(), 0)) {
        return std::nullopt;
    }
    return Entry{output.fraction, {output.normal.x, output.normal.y}};
}

bool Shape::Overlaps(const Shape& other) const {
    const Solid one(*this);
    const Solid two(other);
    return b2TestOverlap(&one.Form(), 0, &two.Form(), 0, one.Place(), two.Place());
}

std::optional<float> Shape::FirstTouch(const Shape& other, Vec2 travel) const {
    // Without travel there is no way to follow, and the plain overlap at the end decides alone.
    if (travel != Vec2(0)) {
        const Solid mover(*this);
        const Solid obstacle(other);
        b2TOIInput input{.sweepA = mover.Arrival(travel), .sweepB = obstacle.Arrival({0, 0})};
        input.proxyA.Set(&mover.Form(), 0);
        input.proxyB.Set(&obstacle.Form(), 0);
        input.tMax = 1;
        b2TOIOutput output{};
        b2TimeOfImpact(&output, &input);
        // Every state but separated counts as a touch; a pair that overlaps from the start gives
        // 0. A separated pair still gets the overlap test below, whose touch counts as 1, the end
        // of the way.
        if (output.state != b2TOIOutput::e_separated) {
            return output.t;
        }
    }
    return Overlaps(other) ? std::optional(1.0F) : std::nullopt;
}

}  // namespace Engine
