/*
 * Works out which colliders met and tells their listeners in the order of the meetings. NoteTravel
 * adds up the straight travel of each collider between reports; Report takes that travel, gathers
 * a body for each collider in the roster, tests pairs for their first touch and sorts them by
 * time. The pairs in _touching carry over to the next report, so that a lasting contact is told
 * once.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include "base/context.h"
#include "engine/scene/lifecycle.h"

namespace Engine {
namespace {

/// In world units: how far rounding may leave a collider from where its travel should have begun.
constexpr float kTravelTolerance = 0.001F;

}  // namespace

void Contacts::NoteTravel(Collider& collider, Vec3 travel) {
    const Vec3 end = collider.Position();
    // A way goes on only if it began where the last one ended. Two sweeps of (1, 0) add up to (2,
    // 0), but a teleport between them drops the first.
    const bool goesOn = glm::distance(end - travel, collider._travelEnd) < kTravelTolerance;
    collider._travel = (goesOn ? collider._travel : Vec2(0)) + Vec2(travel);
    collider._travelEnd = end;
}

void Contacts::Report() {
    GatherBodies();
    std::vector<Contact> contacts = FindContacts();
    // Stable, so that contacts at the same time stay in the order in which FindContacts met them.
    std::ranges::stable_sort(contacts, {}, &Contact::time);

    const std::set<Pair> touchedBefore = std::exchange(_touching, {});
    for (const Contact& contact : contacts) {
        _touching.insert(contact.pair);
        Collider* one = contact.pair.first.Get();
        Collider* other = contact.pair.second.Get();
        // Asked anew for each contact, because a listener called earlier in this loop may have put
        // either side out of play.
        const bool areInPlay = one && other && one->IsInPlay() && other->IsInPlay();
        if (areInPlay && !touchedBefore.contains(contact.pair)) {
            Tell(*one, *other);
            Tell(*other, *one);
        }
    }
}

void Contacts::GatherBodies() {
    _bodies.clear();
    State<Roster<Collider>>().ForEach([&](Collider& collider) {
        Vec2 travel = std::exchange(collider._travel, Vec2(0));
        if (travel != Vec2(0) && collider.Position() != collider._travelEnd) {
            travel = Vec2(0);
        }
        const Rect& bounds = collider.WorldShape().Bounds();
        // The bounds are those at the end of the way, so the start lies at minus travel: bounds
        // from 4 to 5 after a travel of 3 reach from 1 to 5.
        const Rect reach{glm::min(bounds.min, bounds.min - travel),
                         glm::max(bounds.max, bounds.max - travel)};
        _bodies.push_back({&collider, travel, reach, static_cast<bool>(collider._listener)});
    });
}

std::vector<Contacts::Contact> Contacts::FindContacts() const {
    std::vector<Contact> contacts;
    for (const Body& one : _bodies) {
        if (!one.listens) {
            continue;
        }
        for (const Body& other : _bodies) {
            // Two listening bodies would meet twice, so only the turn in which `one` stands
            // earlier in _bodies counts. This also keeps a body from meeting itself.
            const bool wasTested = other.listens && &other <= &one;
            if (wasTested || !one.reach.Overlaps(other.reach) ||
                one.collider->_listener == other.collider->_listener) {
                continue;
            }
            // Both may have moved, so `other` is held still and `one` covers the difference:
            // travels of 3 and -1 make 4.
            if (const std::optional<float> time = one.collider->WorldShape().FirstTouch(
                    other.collider->WorldShape(), one.travel - other.travel)) {
                contacts.push_back({{one.collider, other.collider}, *time});
            }
        }
    }
    return contacts;
}

void Contacts::Tell(const Collider& collider, Collider& other) {
    Component* listener = collider._listener.Get();
    if (listener != nullptr && listener->IsActiveAndEnabled()) {
        CallGuarded(*listener,
                    [&] { dynamic_cast<TriggerListener&>(*listener).OnTriggerEnter(other); });
    }
}

}  // namespace Engine
