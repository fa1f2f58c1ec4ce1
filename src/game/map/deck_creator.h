#pragma once

#include "engine/render/design_lines.h"
#include "game/map/chunk_deck.h"

namespace Trelvane::Map::Decks {

/// A designer's workbench: lines its child chunks up end to end, as a level would join them.
class DeckCreator final : public Engine::Component, public Engine::DesignAid {
    void DrawDesignLines(Engine::DesignLines& lines) override;

    Ref<Engine::Transform> _startingPoint;
    std::shared_ptr<ChunkDeck> _chunkDeck;  ///< the deck that the chunks are meant for

    BOOST_DESCRIBE_CLASS(DeckCreator, (Component), (), (), (_startingPoint, _chunkDeck))
};

}  // namespace Trelvane::Map::Decks
