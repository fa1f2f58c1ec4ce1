/*
 * Rejects a chunk list that has a null entry, with an exception that names the list; an empty list
 * passes.
 */
#include "game/map/chunk_deck.h"

#include <algorithm>

#include <fmt/format.h>

namespace Trelvane::Map::Decks {

void RequireNoEmptyEntry(const ChunkList& chunks, const std::string& listName) {
    if (std::ranges::any_of(chunks, std::logical_not())) {
        throw std::invalid_argument(listName + " has an empty entry");
    }
}

void ChunkDeck::OnFieldsChanged() {
    RequireNoEmptyEntry(_chunks, fmt::format("the deck \"{}\"", Name()));
}

}  // namespace Trelvane::Map::Decks
