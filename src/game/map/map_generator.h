#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/declarations.h"
#include "game/map/environment_item.h"
#include "game/map/level.h"

namespace Trelvane::Map {

/// Builds a level from chunks placed end to end, dresses it for its environment, and follows the
/// player's way through it.
class MapGenerator final : public Engine::Component {
public:
    using ChunkType = Decks::ChunkDeck::ChunkType;

    struct Deck {
        void OnFieldsChanged() const;

        ChunkType chunkType = ChunkType::START;
        std::vector<std::shared_ptr<Decks::ChunkDeck>> decks;

        BOOST_DESCRIBE_CLASS(Deck, (), (chunkType, decks), (), ())
    };

    /// Decks that join the others from a level on.
    struct AdditiveDeck {
        int levelValue = 0;
        std::vector<Deck> _decks;

        BOOST_DESCRIBE_CLASS(AdditiveDeck, (), (levelValue, _decks), (), ())
    };

    /// The middle of one level, ordered by hand.
    struct OverrideLevel {
        void OnFieldsChanged() const;

        int levelValue = 0;
        Decks::ChunkList _chunks;

        BOOST_DESCRIBE_CLASS(OverrideLevel, (), (levelValue, _chunks), (), ())
    };

    struct ChunkBound {
        std::string chunkName;  ///< of its template
        Vec3 startOfChunk;
        Vec3 endOfChunk;
    };

    /// The levels of a block, the last of which is a boss level.
    static constexpr int BOSS_MILESTONE_COUNT = 5;

    static bool IsBoss(int level);
    /// Which of the five bosses ends the level's block.
    static int GetBossIndex(int level);

    /// Building the same level again gives the same middle chunks. Throws a `DataError` that names
    /// the decks, before anything is placed, when they hold too few.
    void Generate(GameMode mode, int level);
    void Clear();

    /// The chunk that the player was in at the last frame.
    const std::optional<ChunkBound>& CurrentPlayerChunkBound() const {
        return _currentPlayerChunkBound;
    }
    const std::vector<ChunkBound>& CurrentChunkBounds() const { return _currentChunkBounds; }

private:
    class Candidates;

    void Update() override;

    void GenerateLevel(int level);
    Decks::ChunkList GenerateDefaultLevel(int level);
    Candidates GetChunkList(int level, ChunkType type) const;
    void AddChunk(const Engine::Template<Chunk>& chunkTemplate);

    void SetEnvironnement(GameMode mode, int level) const;
    void Dress(Engine::MeshRenderer& renderer, GameMode mode, int level) const;

    float GetPlayerMaxProgression();

    Ref<Engine::Transform> _startingPoint;  ///< also the parent of every chunk
    std::vector<std::shared_ptr<Environment::EnvironmentItem>> _environmentItems;
    std::vector<Deck> _decks;
    std::shared_ptr<Levels::Level> _defaultLevel;
    std::vector<OverrideLevel> _overrideLevels;
    std::vector<AdditiveDeck> _additiveDecks;
    Ref<InGameHud> _inGameHud;
    std::vector<Ref<Engine::MeshRenderer>> _grounds;
    std::shared_ptr<Environment::EnvironmentItem> _groundEnvItem;

    std::vector<ChunkBound> _currentChunkBounds;
    std::vector<Ref<Chunk>> _currentChunks;
    std::vector<int> _cachedLevels;  ///< the draws of the last new ordinary level
    Ref<Player> _player;
    Vec3 _lastEndPoint{0};
    float _currentPlayerProgression = 0;  ///< world units
    float _mapDistance = 0;
    int _currentLevel = 0;
    std::optional<ChunkBound> _currentPlayerChunkBound;

    BOOST_DESCRIBE_CLASS(MapGenerator, (Component), (), (),
                         (_startingPoint, _environmentItems, _decks, _defaultLevel, _overrideLevels,
                          _additiveDecks, _inGameHud, _grounds, _groundEnvItem))
};

}  // namespace Trelvane::Map
