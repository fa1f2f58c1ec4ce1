#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "game/map/chunk.h"

namespace Trelvane::Map::Decks {

using ChunkList = std::vector<Engine::Template<Chunk>>;

/// Throws a sentence that names the list when it has an empty entry.
void RequireNoEmptyEntry(const ChunkList& chunks, const std::string& listName);

/// Chunks to draw from. One that is listed twice is twice as likely.
class ChunkDeck final : public Engine::Asset {
public:
    enum class ChunkType { START, RELAX, TENSION, TENSIONZ, END, BOSS };
    BOOST_DESCRIBE_NESTED_ENUM(ChunkType, START, RELAX, TENSION, TENSIONZ, END, BOSS)

    const ChunkList& GetAll() const { return _chunks; }
    void SetChunks(ChunkList chunks) { _chunks = std::move(chunks); }

    void OnFieldsChanged() override;

private:
    ChunkList _chunks;

    BOOST_DESCRIBE_CLASS(ChunkDeck, (Asset), (), (), (_chunks))
};

}  // namespace Trelvane::Map::Decks
