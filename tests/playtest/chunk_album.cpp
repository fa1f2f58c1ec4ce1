/*
 * Puts each chunk in turn into a level of its own and takes a picture of it. A bot first enters a
 * run, so that a generator and a player exist; after that the level is rebuilt in place for each
 * chunk through a temporary override. The player is set down at the chunk before the survey,
 * because the survey starts from where the player stands.
 */
#include "playtest/chunk_album.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "game/flow/homescreen.h"
#include "game/map/map_generator.h"
#include "game/player/player.h"
#include "playtest/bot.h"
#include "playtest/peek.h"
#include "playtest/route_map.h"

namespace Playtest {
namespace {

using Trelvane::Map::MapGenerator;
using Trelvane::Map::Decks::ChunkList;

constexpr int kEnvironments = 5;
constexpr int kFirstRegularLevel = 2;  ///< of the first environment; each block has the next
constexpr float kLookBack = 1;         ///< world units before the chunk, where the player stands
constexpr double kSettle = 1.5;        ///< seconds for the camera to arrive

/// A start closes the way behind it, and a boss's arena the way ahead.
bool ClosesTheWay(MapGenerator& generator, const Engine::SceneObject& chunk) {
    using enum MapGenerator::ChunkType;
    for (const MapGenerator::Deck& deck :
         Peek<std::vector<MapGenerator::Deck>>(generator, "decks")) {
        for (const auto& chunks : deck.decks) {
            if ((deck.chunkType == START || deck.chunkType == BOSS) &&
                std::ranges::any_of(chunks->GetAll(), [&](const auto& each) {
                    // Chunks are the same when they share a prototype, so addresses are compared
                    // and not names.
                    return &each.Prototype() == &chunk;
                })) {
                return true;
            }
        }
    }
    return false;
}

/// Every chunk once, in the order of the decks.
ChunkList AllChunks(MapGenerator& generator) {
    ChunkList all;
    std::set<const Engine::SceneObject*> seen;
    const auto add = [&](const ChunkList& chunks) {
        for (const auto& chunk : chunks) {
            if (seen.insert(&chunk.Prototype()).second) {
                all.push_back(chunk);
            }
        }
    };
    const auto addDecks = [&](const std::vector<MapGenerator::Deck>& decks) {
        for (const MapGenerator::Deck& deck : decks) {
            for (const auto& chunks : deck.decks) {
                add(chunks->GetAll());
            }
        }
    };
    // Chunks of the override levels come first, then those of the decks and the additive decks. A
    // chunk that appears in several keeps its first place, which also settles its index and so its
    // environment.
    for (const auto& level :
         Peek<std::vector<MapGenerator::OverrideLevel>>(generator, "overrideLevels")) {
        add(level._chunks);
    }
    addDecks(Peek<std::vector<MapGenerator::Deck>>(generator, "decks"));
    for (const auto& additive :
         Peek<std::vector<MapGenerator::AdditiveDeck>>(generator, "additiveDecks")) {
        addDecks(additive._decks);
    }
    return all;
}

}  // namespace

void FrameEveryChunk(Playthrough& game, const std::string& only) {
    Bot bot(game, 1);
    bot.EnterRun();
    game.Flow().StopShooting();
    auto& generator = *Ref(Engine::FindComponent<MapGenerator>());
    // This is the generator's own list, not a copy, as the loop has to change what Generate reads.
    auto& overrides =
        FieldOf<std::vector<MapGenerator::OverrideLevel>>(generator, "overrideLevels");
    const ChunkList chunks = AllChunks(generator);
    for (std::size_t index = 0; index < chunks.size(); ++index) {
        const std::string& name = chunks[index].Prototype().Name();
        if (name.find(only) == std::string::npos) {
            continue;
        }
        // Chunk 7 gets 7 % 5 = 2, and so the level two blocks after the first. The index also
        // counts the chunks that are skipped, so a chunk keeps its environment whatever `only`
        // holds.
        const int level = kFirstRegularLevel + static_cast<int>(index % kEnvironments) *
                                                   MapGenerator::BOSS_MILESTONE_COUNT;
        // The override goes in at the front and is taken out right after Generate, so that it does
        // not linger for the next chunk.
        overrides.insert(overrides.begin(), {level, {chunks[index]}});
        generator.Clear();
        generator.Generate(Trelvane::GameMode::REGULAR, level);
        overrides.erase(overrides.begin());
        const auto& bounds = generator.CurrentChunkBounds();
        // With three or more chunks the second is the one to show, as the first is only the start.
        // With fewer, the first is taken.
        const auto& framed = bounds.size() > 2 ? bounds[1] : bounds.front();
        game.Player().PlaceAt(framed.startOfChunk - Vec3(0, kLookBack, 0));
        if (!ClosesTheWay(generator, chunks[index].Prototype())) {
            try {
                bot.Survey();
            } catch (const Failure& failure) {
                // The survey does not know which chunk it looks at, so the name is added here.
                throw Failure(fmt::format("{}: {}", name, failure.what()));
            }
        }
        game.PlaySeconds(kSettle);
        game.SaveShot("chunk-" + name);
        game.RequireNoErrors();
    }
}

}  // namespace Playtest
