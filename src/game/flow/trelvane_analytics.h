#pragma once

#include "game/map/map_generator.h"
#include "kits/event_parameters.h"

namespace Trelvane {

/// Where the game's moments become analytics.
class TrelvaneAnalytics final : public Engine::Component {
public:
    enum class DeathType { MELEE, RANGE };
    BOOST_DESCRIBE_NESTED_ENUM(DeathType, MELEE, RANGE)

    /// Counts the player's combos from now on.
    void Init(Player& player);
    void PlayerDash(int hits) { _enemyKills.push_back(hits); }

    static void OpenMenu(const std::string& name = "Main menu");
    void StartGame(int level, const std::string& skinName);

    /// The ratio runs from 0 to 1, and an aim time is the seconds from a press to its release.
    void WinGame(float killRatio, int dashCount, const std::vector<float>& aimTimes) const;
    void LoseGame(DeathType deathType, int dashCount, const std::vector<float>& aimTimes,
                  const std::optional<Map::MapGenerator::ChunkBound>& chunk) const;

    static void SkipGame(int level);
    static void UnlockSkin(int skinId);

private:
    /// The parameter that is particular to an outcome, followed by how the level was played.
    Kits::EventParameters EndParameters(Kits::EventParameters::Pair outcome, int dashCount,
                                        const std::vector<float>& aimTimes) const;

    std::vector<int> _enemyKills;  ///< the hits of each combo of this level

    BOOST_DESCRIBE_CLASS(TrelvaneAnalytics, (Component), (), (), ())
};

}  // namespace Trelvane
