/*
 * Turns a level number into a row of chunks and tracks the player along it. Generate draws a
 * start, a middle and an end from the decks, places each chunk where the last one ended, measures
 * the straight distance between both ends and swaps materials by name. Update then uses the bounds
 * and the distance that Generate left to find the player's chunk and to show the progress.
 * Generate does not remove the chunks of an earlier level, so Clear has to come between two
 * levels.
 */
#include "game/map/map_generator.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "base/maths/random.h"
#include "base/text/strings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/flow/in_game_hud.h"
#include "game/player/player.h"

namespace Trelvane::Map {
namespace {

using namespace Engine;

constexpr int kBossCount = 5;

const char* NameOf(MapGenerator::ChunkType type) {
    return boost::describe::enum_to_string(type, "");
}

}  // namespace

/// The chunks of one type that a level may still draw.
class MapGenerator::Candidates {
public:
    Candidates(int level, ChunkType type) : _level(level), _type(type) {}

    // Pools the chunks of all matching decks, so a deck of eight is drawn from four times as often
    // as a deck of two. The names serve the error message in Take.
    void Add(const std::vector<Deck>& entries) {
        for (const Deck& entry : entries) {
            if (entry.chunkType != _type) {
                continue;
            }
            for (const std::shared_ptr<Decks::ChunkDeck>& deck : entry.decks) {
                _chunks.insert(_chunks.end(), deck->GetAll().begin(), deck->GetAll().end());
                _deckNames.push_back(deck->Name());
            }
        }
    }

    int RandomIndex() const { return Random::Range(0, static_cast<int>(_chunks.size())); }

    // Removes what it returns, so later indices shift: once index 1 of A, B, C is taken, index 1
    // is C. An empty pool has no valid index, so a draw from it throws.
    Template<Chunk> Take(int index) {
        if (index < 0 || index >= std::ssize(_chunks)) {
            throw DataError(fmt::format("Level {} needs more {} chunks than its decks [{}] hold",
                                        _level, NameOf(_type), fmt::join(_deckNames, ", ")));
        }
        Template<Chunk> taken = _chunks[index];
        _chunks.erase(_chunks.begin() + index);
        return taken;
    }

    Template<Chunk> TakeAny() { return Take(RandomIndex()); }

private:
    int _level;
    ChunkType _type;
    Decks::ChunkList _chunks;
    std::vector<std::string> _deckNames;
};

void MapGenerator::Deck::OnFieldsChanged() const {
    if (std::ranges::any_of(decks, std::logical_not())) {
        throw std::invalid_argument(
            fmt::format("the {} decks have an empty entry", NameOf(chunkType)));
    }
}

void MapGenerator::OverrideLevel::OnFieldsChanged() const {
    Decks::RequireNoEmptyEntry(_chunks, fmt::format("the order of level {}", levelValue));
}

// Levels count from 1: for level 10, 9 % 5 = 4, so it is a boss level.
bool MapGenerator::IsBoss(int level) {
    return (level - 1) % BOSS_MILESTONE_COUNT == BOSS_MILESTONE_COUNT - 1;
}

// Level 5 gives 0 and level 25 gives 4; level 30 gives 29 / 5 = 5, which wraps to 0.
int MapGenerator::GetBossIndex(int level) {
    return (level - 1) / BOSS_MILESTONE_COUNT % kBossCount;
}

void MapGenerator::Generate(GameMode mode, int level) {
    _currentPlayerProgression = 0;
    _inGameHud->SetProgression(0);
    _player = FindComponent<Player>();
    GenerateLevel(level);
    // Set only after GenerateLevel, which compares the old value with the new level to decide
    // whether the cached draws still hold.
    _currentLevel = level;
    _mapDistance = glm::distance(_startingPoint->Position(), _lastEndPoint);
    SetEnvironnement(mode, level);
}

void MapGenerator::Clear() {
    for (SceneObject& child : _startingPoint->Owner().Children()) {
        Destroy(child);
    }
    _currentChunks.clear();
}

void MapGenerator::Update() {
    _currentPlayerChunkBound.reset();
    for (const ChunkBound& bound : _currentChunkBounds) {
        // Both comparisons are strict and look at y alone, so a player exactly on a joint is in
        // neither chunk.
        if (_player && bound.startOfChunk.y < _player->Position().y &&
            _player->Position().y < bound.endOfChunk.y) {
            _currentPlayerChunkBound = bound;
        }
    }
    const float share = _mapDistance > 0 ? GetPlayerMaxProgression() / _mapDistance : 0;
    _inGameHud->SetProgression(IsBoss(_currentLevel) ? 1 : share);
}

void MapGenerator::GenerateLevel(int level) {
    const Template<Chunk> start = GetChunkList(level, ChunkType::START).TakeAny();
    // An order made by hand wins even on a boss level, but the start and the end still come from
    // the decks.
    const auto byHand = std::ranges::find(_overrideLevels, level, &OverrideLevel::levelValue);
    const Decks::ChunkList middle =
        byHand != _overrideLevels.end() ? byHand->_chunks : GenerateDefaultLevel(level);
    const Template<Chunk> end = GetChunkList(level, ChunkType::END).TakeAny();

    // Every draw is done by now, so one that throws leaves the bounds and the end point as they
    // were.
    _currentChunkBounds.clear();
    _lastEndPoint = _startingPoint->Position();
    AddChunk(start);
    for (const Template<Chunk>& chunk : middle) {
        AddChunk(chunk);
    }
    AddChunk(end);
}

Decks::ChunkList MapGenerator::GenerateDefaultLevel(int level) {
    if (IsBoss(level)) {
        // The boss is chosen by its position in the pool, so the order of the boss decks matters,
        // and five entries are needed for every block to find one.
        return {GetChunkList(level, ChunkType::BOSS).Take(GetBossIndex(level))};
    }
    if (!_defaultLevel) {
        throw DataError("The map generator has no defaultLevel");
    }
    if (level != _currentLevel) {
        _cachedLevels.clear();
    }
    std::map<ChunkType, Candidates> candidates;
    Decks::ChunkList chunks;
    for (const ChunkType type : _defaultLevel->GetOrder()) {
        // All slots of a type share one pool, so an order of RELAX, TENSION, RELAX cannot use the
        // same RELAX entry twice.
        Candidates& left = candidates.try_emplace(type, GetChunkList(level, type)).first->second;
        // Equal sizes mean that this slot has no cached draw yet. On a replay the cache is already
        // filled, and since Take shrinks the pools in the same order, the same indices lead to the
        // same chunks.
        if (_cachedLevels.size() == chunks.size()) {
            _cachedLevels.push_back(left.RandomIndex());
        }
        chunks.push_back(left.Take(_cachedLevels[chunks.size()]));
    }
    return chunks;
}

MapGenerator::Candidates MapGenerator::GetChunkList(int level, ChunkType type) const {
    Candidates candidates(level, type);
    candidates.Add(_decks);
    // These go in after the base decks, so they do not shift the positions of the base chunks, on
    // which the boss index and the cached draws rely.
    for (const AdditiveDeck& additive : _additiveDecks) {
        if (additive.levelValue <= level) {
            candidates.Add(additive._decks);
        }
    }
    return candidates;
}

void MapGenerator::AddChunk(const Template<Chunk>& chunkTemplate) {
    Chunk& chunk =
        chunkTemplate.Instantiate({.position = _lastEndPoint, .parent = &_startingPoint->Owner()});
    const std::string name = Strings::Replace(chunk.Owner().Name(), "(Clone)", "");
    // The chunk is already a child of the starting point, so Clear removes it even after this
    // throw.
    if (!chunk.eoc) {
        throw DataError(fmt::format("{} : EOC is null", name));
    }
    _lastEndPoint = chunk.eoc->Position();
    _currentChunks.emplace_back(chunk);
    _currentChunkBounds.push_back({name, chunk.Position(), _lastEndPoint});
}

void MapGenerator::SetEnvironnement(GameMode mode, int level) const {
    for (const Ref<Chunk>& chunk : _currentChunks) {
        for (MeshRenderer* renderer : chunk->Owner().GetComponentsInChildren<MeshRenderer>()) {
            Dress(*renderer, mode, level);
        }
    }
    if (const auto material =
            _groundEnvItem ? _groundEnvItem->GetMaterialByLevel(mode, level) : nullptr) {
        for (const Ref<MeshRenderer>& ground : _grounds) {
            ground->SetMaterial(material);
        }
    }
}

void MapGenerator::Dress(MeshRenderer& renderer, GameMode mode, int level) const {
    // The shared materials are read, since copies of their own would keep renderers from batching.
    MeshRenderer::Materials materials = renderer.SharedMaterials();
    for (std::shared_ptr<Material>& slot : materials) {
        // Without the suffix, a renderer's own copy of a material still matches the reference
        // name.
        const std::string name =
            slot ? Strings::Replace(slot->Name(), MeshRenderer::kCopySuffix, "") : "";
        const auto item = std::ranges::find_if(_environmentItems, [&](const auto& each) {
            return each && each->referenceName == name;
        });
        if (item == _environmentItems.end()) {
            continue;
        }
        if (std::shared_ptr<Material> material = (*item)->GetMaterialByLevel(mode, level)) {
            slot = std::move(material);
        }
    }
    renderer.SetMaterials(std::move(materials));
}

float MapGenerator::GetPlayerMaxProgression() {
    if (!_player) {
        return 0;
    }
    // The maximum keeps progress from falling when the player turns back: on a map of 100 with 30
    // left it is 70, and it stays 70 when 40 are left. It starts from 0, so it is not negative
    // either.
    _currentPlayerProgression =
        std::max(_currentPlayerProgression,
                 _mapDistance - glm::distance(_player->Position(), _lastEndPoint));
    return _currentPlayerProgression;
}

}  // namespace Trelvane::Map
