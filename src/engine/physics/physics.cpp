/*
 * Answers spatial queries from the roster of colliders, and moves objects so that contacts can
 * follow their way. CastAll and Overlapping both go through ForEachNear, which rules colliders out
 * by their bounds before the exact test on the shape. Cast is CastAll cut to one hit. Sweep passes
 * its travel to Contacts::NoteTravel, where it waits for the next Report.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "base/context.h"
#include "engine/physics/contacts.h"
#include "engine/scene/roster.h"

namespace Engine::Physics {
namespace {

/// Colliders follow transforms that tell no one when they move, so a query has to look at each in
/// any case; a level has a few hundred, and a tree over them would save nothing.
template <class Visit>
void ForEachNear(const Rect& area, Visit visit) {
    State<Roster<Collider>>().ForEach([&](Collider& collider) {
        if (collider.WorldShape().Bounds().Overlaps(area) && collider.IsInPlay()) {
            visit(collider);
        }
    });
}

}  // namespace

std::vector<RayHit> CastAll(const Ray& ray, std::size_t capacity, LayerMask mask) {
    const Vec2 from = ray.origin;
    const Vec2 to = ray.End();
    std::vector<RayHit> hits;
    // The smaller and larger coordinates are sorted out here, so that the area is well formed
    // whichever way the ray points.
    ForEachNear({glm::min(from, to), glm::max(from, to)}, [&](Collider& collider) {
        if (!mask.Contains(collider.Owner().GetLayer())) {
            return;
        }
        if (const std::optional<Shape::Entry> entry = collider.WorldShape().Intersect(from, to)) {
            // On a ray of length 8, a fraction of 0.25 gives a distance of 2.
            hits.push_back({collider, from + (to - from) * entry->fraction, entry->normal,
                            ray.length * entry->fraction});
        }
    });
    // Sorted before the cut, since the roster is not in order of distance.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    // The minimum keeps resize from growing the list, which kEveryHit would otherwise ask for.
    hits.resize(std::min(hits.size(), capacity));
    return hits;
}

std::optional<RayHit> Cast(const Ray& ray, LayerMask mask) {
    const std::vector<RayHit> hits = CastAll(ray, 1, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> Overlapping(const Shape& shape) {
    std::vector<Collider*> found;
    ForEachNear(shape.Bounds(), [&](Collider& collider) {
        if (collider.WorldShape().Overlaps(shape)) {
            found.push_back(&collider);
        }
    });
    return found;
}

void Sweep(SceneObject& object, Vec3 destination) {
    const Vec3 travel = destination - object.GetTransform().Position();
    // This has to follow the measuring of travel and precede NoteTravel, which reads each
    // collider's position as the end of the way.
    object.GetTransform().SetPosition(destination);
    for (Collider* collider : object.GetComponentsInChildren<Collider>()) {
        Contacts::NoteTravel(*collider, travel);
    }
}

}  // namespace Engine::Physics
