/*
 * Starts the game-analytics kit on a scene object of its own and forwards events as design events,
 * leaving their parameters out.
 */
#include "analytics/center/game_analytics_provider.h"

#include "base/context.h"
#include "engine/scene/scenes.h"
#include "kits/game_analytics_kit.h"

namespace Pelkor::Services::ExternalServices::Analytics {

void GameAnalyticsProvider::Init(Configuration config) {
    if (!Accept(std::move(config))) {
        return;
    }
    auto& kit = State<Kits::GameAnalyticsKit>();
    Engine::SceneObject& host = Engine::SceneObject::Create("GameAnalytics");
    kit.Attach(host);
    // The host has to outlast the scene it was made in, since SendEvent uses the attached kit in
    // later scenes too.
    Engine::Scenes::KeepAcrossLoads(host);
    kit.Initialize();
    FlushInitCallBacks();
}

void GameAnalyticsProvider::SendEvent(const std::string& name, float value,
                                      EventParameters /*parameters*/) {
    State<Kits::GameAnalyticsKit>().SendDesignEvent(name, value);
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
