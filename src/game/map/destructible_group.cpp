/*
 * Collects the props below it at creation, and breaks those that still exist together.
 */
#include "game/map/destructible_group.h"

#include "game/map/destructible.h"

namespace Trelvane::Destructible {

void DestructibleGroup::GoingThrough() {
    // The list is emptied first, because each member's Die calls back here and must find nothing
    // left.
    for (const Ref<Destructible>& member : std::exchange(_destructibles, {})) {
        if (member) {
            member->Die();
        }
    }
}

void DestructibleGroup::OnCreate() {
    for (Destructible* member : Owner().GetComponentsInChildren<Destructible>()) {
        _destructibles.emplace_back(member);
    }
}

}  // namespace Trelvane::Destructible
