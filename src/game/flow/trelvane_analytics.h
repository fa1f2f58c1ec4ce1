#pragma once

#include "game/map/map_generator.h"

namespace Trelvane {

/// Where the game's moments become analytics.
class TrelvaneAnalytics final : public Engine::Component {
public:
    enum class DeathType { MELEE, RANGE };

    void Init(Player& /*player*/) {}
    void OpenMenu() {}
    static void OpenMenu(const std::string& /*name*/) {}
    void StartGame(int /*level*/, const std::string& /*skinName*/) {}
    void WinGame(float /*killRatio*/, int /*dashCount*/, const std::vector<float>& /*aimTimes*/) {}
    void LoseGame(DeathType /*deathType*/, int /*dashCount*/,
                  const std::vector<float>& /*aimTimes*/,
                  const std::optional<Map::MapGenerator::ChunkBound>& /*chunk*/) {}
    void SkipGame(int /*level*/) {}
    static void UnlockSkin(int /*skinId*/) {}

    BOOST_DESCRIBE_CLASS(TrelvaneAnalytics, (Component), (), (), ())
};

}  // namespace Trelvane
