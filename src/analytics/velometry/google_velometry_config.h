#pragma once

#include "analytics/center/analytics_config_template.h"
#include "analytics/center/providers_naming.h"

namespace Pelkor::Services::Analytics {

struct GoogleVelometryConfig final : ExternalServices::Analytics::AnalyticsConfigTemplate {
    GoogleVelometryConfig()
        : AnalyticsConfigTemplate(ExternalServices::Analytics::ProvidersNaming::G_VELOMETRY,
                                  Receives::Everything) {}

    bool debugLogEvents = false;  ///< whether each message is logged as it goes out

    BOOST_DESCRIBE_CLASS(GoogleVelometryConfig, (AnalyticsConfigTemplate), (debugLogEvents), (), ())
};

}  // namespace Pelkor::Services::Analytics
