#include "analytics/register_types.h"

#include "analytics/center/adjust_provider.h"
#include "analytics/center/analytics_configs.h"
#include "analytics/center/analytics_provider_config.h"
#include "analytics/center/facebook_analytics.h"
#include "analytics/center/game_analytics_provider.h"
#include "analytics/experiments/ab_testing.h"
#include "analytics/experiments/location_commands.h"
#include "analytics/experiments/location_manager.h"
#include "analytics/velometry/google_velometry.h"
#include "analytics/velometry/google_velometry_config.h"
#include "base/reflection/register.h"

namespace Analytics {

using namespace Pelkor::Services::Analytics;
using namespace Pelkor::Services::ExternalServices::Analytics;
using Reflection::Register;

void RegisterTypes() {
    Register<AnalyticsProviderConfig, AdjustAnalyticsConfig, AmplitudeAnalyticsConfig,
             EditorAnalyticsProviderConfiguration, FacebookAnalyticsConfig, FirebaseAnalyticsConfig,
             GameAnalyticsConfig, GoogleVelometryConfig, TenjinAnalyticsConfig,
             WebGLAnalyticsConfig>();
    Register<AdjustProvider, FacebookAnalytics, GameAnalyticsProvider, GoogleVelometry>();
    Register<ABTesting, LocationManager, LocationChangerFakeConsoleCommand>();
}

}  // namespace Analytics
