#pragma once

#include "analytics/center/i_analytics_provider.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// Passes the name and the value of each event on to the game-analytics kit.
class GameAnalyticsProvider final : public IAnalyticsProvider {
public:
    bool IsReady() const override { return true; }
    std::string Name() const override { return "GameAnalytics"; }
    void Init(Configuration config) override;
    void SendEvent(const std::string& name, float value, EventParameters parameters) override;

    BOOST_DESCRIBE_CLASS(GameAnalyticsProvider, (IAnalyticsProvider), (), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
