/*
 * Records where an object has been as a queue of ageing points, and draws them as a ribbon of
 * quads. LateUpdate ages the points, adds the present position and then trims the far end, in that
 * order, so the new head has age 0 and Draw finds a trail of the right length. Draw works on a
 * thinned copy of the points, since a step without length has no direction.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/time.h"

namespace Engine {
namespace {

constexpr float kPointSpacing = 0.15F;  ///< world units, at least
constexpr float kShortestStep = 1e-3F;  ///< world units; anything less has no direction
constexpr std::size_t kMostPoints = 128;
// About 46 degrees between the sideways directions of two steps.
constexpr float kGentleTurnCosine = 0.7F;
constexpr std::uint32_t kQuad[] = {0, 1, 2, 1, 3, 2};

/// Makes the shape shader fill the ribbon, which so joins the batch of the shapes around it.
constexpr Vec2 kEdgeless{1000};

float LengthOf(const std::vector<Vec3>& spine) {
    float length = 0;
    for (std::size_t index = 1; index < spine.size(); ++index) {
        length += glm::distance(spine[index - 1], spine[index]);
    }
    return length;
}

Vec3 AcrossStep(const std::vector<Vec3>& spine, std::size_t step, Vec3 eye) {
    const Vec3 along = Math::Normalized(spine[step + 1] - spine[step]);
    // At right angles to both the step and the line of sight, so the ribbon shows its full width
    // to the eye.
    return Math::Normalized(glm::cross(along, spine[step] - eye));
}

/// Steps share their ends round a gentle turn. At a bounce they do not, or the ribbon would twist.
Vec3 AcrossEnd(const std::vector<Vec3>& spine, std::size_t step, std::size_t end, Vec3 eye) {
    const Vec3 own = AcrossStep(spine, step, eye);
    if (end == 0 || end + 1 == spine.size()) {
        return own;
    }
    // The other step that meets at this end: the one before for the near end, and the one numbered
    // end for the far end. Both steps add the same two directions, so their corners coincide.
    const Vec3 neighbour = AcrossStep(spine, end == step ? step - 1 : end, eye);
    return glm::dot(own, neighbour) > kGentleTurnCosine ? Math::Normalized(own + neighbour) : own;
}

}  // namespace

void TrailRenderer::LateUpdate() {
    const float elapsed = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    for (Point& point : _points) {
        point.age += elapsed;
    }
    // Ageing and trimming go on when this is off, so the trail runs out by itself.
    if (emitting) {
        Follow(Position());
    }
    ShortenTail();
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    // Otherwise enabling it again elsewhere would draw a ribbon from the old place.
    Clear();
}

void TrailRenderer::Follow(Vec3 position) {
    const bool isHeadClose =
        _points.size() >= 2 &&
        glm::distance(_points[0].position, _points[1].position) < kPointSpacing;
    // The head moves with the object until it is far enough from the second point. At 0.1 a frame
    // from 0, the point at 0.1 gives way to 0.2, which then stays when 0.3 is added.
    if (isHeadClose) {
        _points.pop_front();
    }
    _points.push_front({position});
}

void TrailRenderer::ShortenTail() {
    // One point past its time is left at the end, for the slide below to start from.
    while (_points.size() > kMostPoints ||
           (_points.size() >= 2 && _points[_points.size() - 2].age >= time)) {
        _points.pop_back();
    }
    if (_points.empty() || _points.back().age <= time) {
        return;
    }
    if (_points.size() == 1) {
        return Clear();
    }
    // The end slides towards the next point, so that the trail shortens smoothly.
    Point& last = _points.back();
    const Point& next = _points[_points.size() - 2];
    // With time 0.3 and ages 0.35 and 0.25, the end moves halfway and gets age 0.3. The loop left
    // next younger than time, so the divisor is above zero.
    last = {glm::mix(last.position, next.position, (last.age - time) / (last.age - next.age)),
            time};
}

std::vector<Vec3> TrailRenderer::Spine() const {
    std::vector<Vec3> spine;
    for (const Point& point : _points) {
        if (spine.empty() || glm::distance(spine.back(), point.position) > kShortestStep) {
            spine.push_back(point.position);
        }
    }
    return spine;
}

void TrailRenderer::Draw(DrawQueue& queue) const {
    const View& view = queue.GetView();
    const std::vector<Vec3> spine = Spine();
    const float length = LengthOf(spine);
    // No point of the spine is farther from its head than the trail is long, so one sphere there
    // serves for culling.
    if (spine.size() < 2 || !view.Sees(spine.front(), length + width)) {
        return;
    }
    const DrawQueue::Brush brush{DrawQueue::Brush::Kind::Shape, DrawQueue::kTransparent};
    const DrawQueue::Turn turn = queue.TurnAt(spine.front(), order);
    float travelled = 0;
    for (std::size_t step = 0; step + 1 < spine.size(); ++step) {
        auto corner = queue.Add(brush, turn, 4, kQuad).begin();
        for (const std::size_t end : {step, step + 1}) {
            // The first end adds nothing and the second adds the step's length, so the ratio runs
            // on from quad to quad.
            travelled += glm::distance(spine[step], spine[end]);
            const float ratio = travelled / length;
            const Vec3 side = AcrossEnd(spine, step, end, view.Position()) *
                              (width * widthCurve.Evaluate(ratio, 1) / 2);
            const auto color = Platform::Pixel::From(gradient.Evaluate(ratio));
            *corner++ = {.position = spine[end] + side, .color = color, .halfSize = kEdgeless};
            *corner++ = {.position = spine[end] - side, .color = color, .halfSize = kEdgeless};
        }
    }
}

}  // namespace Engine
