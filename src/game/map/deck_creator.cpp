/*
 * Moves each child chunk to the end of the one before, from the starting point on, whenever design
 * lines are drawn.
 */
#include "game/map/deck_creator.h"

namespace Trelvane::Map::Decks {

void DeckCreator::DrawDesignLines(Engine::DesignLines& /*lines*/) {
    if (!_startingPoint) {
        return;
    }
    Vec3 end = _startingPoint->Position();
    for (const Chunk* chunk : Owner().GetComponentsInChildren<Chunk>()) {
        chunk->SetPosition(end);
        if (chunk->eoc) {
            end = chunk->eoc->Position();
        }
    }
}

}  // namespace Trelvane::Map::Decks
