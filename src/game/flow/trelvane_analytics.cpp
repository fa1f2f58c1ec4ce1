/*
 * Turns the course of a run into analytics events. `StartGame` empties the kill record
 * `_enemyKills`, and `WinGame` or `LoseGame` sends its mean along with the end event. Each run
 * must therefore be started here before its end is reported, or its average would include the
 * kills of the run before.
 */
#include "game/flow/trelvane_analytics.h"

#include <cmath>
#include <numeric>

#include "analytics/center/analytics_center.h"
#include "analytics/events/common_events.h"
#include "analytics/events/hyper_casual_game_events.h"
#include "analytics/events/shop_events.h"
#include "base/text/text_of.h"
#include "game/player/player.h"

namespace Trelvane {
namespace {

using namespace Pelkor::Services::ExternalServices::Analytics;

constexpr float kScore = 0;     ///< the game keeps none
constexpr int kCompletion = 1;  ///< the same for every outcome

template <class Number>
float MeanOf(const std::vector<Number>& numbers) {
    // The start value 0.0 makes the sum a double even for whole numbers, so 1 and 2 average to 1.5
    // rather than 1. An empty list gives 0 instead of a division by zero.
    const double sum = std::accumulate(numbers.begin(), numbers.end(), 0.0);
    return numbers.empty() ? 0 : static_cast<float>(sum / static_cast<double>(numbers.size()));
}

void SendValue(const std::string& name, int value) {
    AnalyticsCenter::SendGamePlayEvent(name, 1, {{"value", value}});
}

}  // namespace

void TrelvaneAnalytics::Init(Player& player) {
    // Nothing here ends the subscription, so the handler holds a `Ref` and tests it at each dash,
    // in case the player outlives this component.
    player.playerDashed.Subscribe([self = Ref<TrelvaneAnalytics>(*this)](int hits) {
        if (self) {
            self->PlayerDash(hits);
        }
    });
}

void TrelvaneAnalytics::OpenMenu(const std::string& name) {
    CommonEvents::OpenMenu(name);
}

void TrelvaneAnalytics::StartGame(int level, const std::string& skinName) {
    OpenMenu("Game");
    _enemyKills.clear();
    HyperCasualGameEvents::StartGame("classic", level, skinName);
}

void TrelvaneAnalytics::WinGame(float killRatio, int dashCount,
                                const std::vector<float>& aimTimes) const {
    // Rounded down, so 199 of 200 enemies killed is sent as 99 and not as a full 100.
    const int percentage = static_cast<int>(std::floor(killRatio * 100));
    HyperCasualGameEvents::EndGame(COMPLETION_STATUS::COMPLETE, kScore, "success", kCompletion,
                                   EndParameters({"kill ratio", percentage}, dashCount, aimTimes));
}

void TrelvaneAnalytics::LoseGame(DeathType deathType, int dashCount,
                                 const std::vector<float>& aimTimes,
                                 const std::optional<Map::MapGenerator::ChunkBound>& chunk) const {
    // The cause of death goes out twice: as an event of its own, and as the result text of the end
    // event below.
    SendValue(deathType == DeathType::RANGE ? "death by bullet" : "death by melee", 1);
    // A death outside any chunk still sends the parameter, under a name that marks the absence.
    const std::string place = chunk ? chunk->chunkName : "[NONE]";
    HyperCasualGameEvents::EndGame(COMPLETION_STATUS::FAIL, kScore, TextOf(deathType), kCompletion,
                                   EndParameters({"death chunk", place}, dashCount, aimTimes));
}

void TrelvaneAnalytics::SkipGame(int level) {
    SendValue("skip game", level);
}

void TrelvaneAnalytics::UnlockSkin(int skinId) {
    ShopEvents::UnlockSkin(fmt::format("skin_{}", skinId));
}

// Wins and losses share the last three parameters, which keeps their averages comparable; only the
// first differs, the kill ratio for a win and the place of death for a loss.
EventParameters TrelvaneAnalytics::EndParameters(EventParameters::Pair outcome, int dashCount,
                                                 const std::vector<float>& aimTimes) const {
    return {std::move(outcome),
            {"average dash kill", MeanOf(_enemyKills)},
            {"average aim time", MeanOf(aimTimes)},
            {"player dash count", dashCount}};
}

}  // namespace Trelvane
