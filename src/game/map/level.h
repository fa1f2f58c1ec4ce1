#pragma once

#include "game/map/chunk_deck.h"

namespace Trelvane::Map::Levels {

/// The types of chunk between the start and the end of an ordinary level.
class Level final : public Engine::Asset {
public:
    const std::vector<Decks::ChunkDeck::ChunkType>& GetOrder() const { return _chunkTypes; }

private:
    std::vector<Decks::ChunkDeck::ChunkType> _chunkTypes;

    BOOST_DESCRIBE_CLASS(Level, (Asset), (), (), (_chunkTypes))
};

}  // namespace Trelvane::Map::Levels
