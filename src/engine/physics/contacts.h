#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// Finds, once a frame, the colliders that have begun to touch, and tells their listeners.
///
/// Contacts are reported in the order in which they happened within the frame, then in the order
/// in which the colliders were enabled. Both sides hear of one; a collider that it puts out of play
/// has no later ones, so a bullet that ends on a wall never reaches what is behind it.
class Contacts {
public:
    /// Notes that the collider has just come a straight way to where it is.
    static void NoteTravel(Collider& collider, Vec3 travel);

    void Report();

private:
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    struct Body {
        Collider* collider;
        Vec2 travel;
        Rect reach;  ///< around all that it covered this frame
        bool listens;
    };

    struct Contact {
        Pair pair;
        float time;  ///< from 0 to 1 through the frame
    };

    void GatherBodies();
    std::vector<Contact> FindContacts() const;
    static void Tell(const Collider& collider, Collider& other);

    std::vector<Body> _bodies;
    std::set<Pair> _touching;
};

}  // namespace Engine
