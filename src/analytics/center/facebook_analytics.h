#pragma once

#include "analytics/center/i_analytics_provider.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// Passes events on to the social network's kit, whole, as app events.
class FacebookAnalytics final : public IAnalyticsProvider {
public:
    bool IsReady() const override;
    std::string Name() const override { return "Facebook"; }
    void Init(Configuration config) override;
    void SendEvent(const std::string& name, float value, EventParameters parameters) override;

    BOOST_DESCRIBE_CLASS(FacebookAnalytics, (IAnalyticsProvider), (), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
