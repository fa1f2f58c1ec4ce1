/*
 * Starts the attribution kit from the Adjust configuration, on a scene object of its own, and then
 * releases the callbacks that waited for the start.
 */
#include "analytics/center/adjust_provider.h"

#include "analytics/center/analytics_configs.h"
#include "base/context.h"
#include "engine/scene/scenes.h"
#include "kits/attribution_kit.h"

namespace Pelkor::Services::ExternalServices::Analytics {

using Kits::AttributionKit;

bool AdjustProvider::IsReady() const {
    return State<AttributionKit>().IsEnabled();
}

void AdjustProvider::Init(Configuration config) {
    // A configuration that is not accepted ends the start here, before any scene object is made.
    if (!Accept(std::move(config))) {
        return;
    }
    auto& kit = State<AttributionKit>();
    Engine::SceneObject& host = Engine::SceneObject::Create("");
    kit.AttachForManualStart(host);
    // Without this the kit's host would go away with the scene it was created in.
    Engine::Scenes::KeepAcrossLoads(host);

    // The cast to a reference throws std::bad_cast if the paired configuration is of another
    // class.
    const auto& own = dynamic_cast<const AdjustAnalyticsConfig&>(*configuration);
    kit.Start({
        .appToken = own.AdjustAppTokenAndroid,
        .environment = own.ForProduction ? AttributionKit::Environment::Production
                                         : AttributionKit::Environment::Sandbox,
        .allowSuppressLogLevel = false,
        .logLevel = AttributionKit::LogLevel::Error,
        .sendInBackground = true,
        .eventBuffering = true,
        .launchDeferredDeepLinks = true,
    });
    FlushInitCallBacks();
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
