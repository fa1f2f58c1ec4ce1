#pragma once

#include "analytics/center/i_analytics_provider.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// Starts the attribution kit, which receives none of the game's events.
class AdjustProvider final : public IAnalyticsProvider {
public:
    bool IsReady() const override;
    std::string Name() const override { return "Adjust"; }
    void Init(Configuration config) override;
    void SendEvent(const std::string& /*name*/, float /*value*/,
                   EventParameters /*parameters*/) override {}

    BOOST_DESCRIBE_CLASS(AdjustProvider, (IAnalyticsProvider), (), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
