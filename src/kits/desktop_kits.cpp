/*
 * Makes one desktop object for each kit interface and hands it to the current runtime, then
 * registers the two components that desktop views are built with, so that reflection knows them.
 */
#include "kits/desktop_kits.h"

#include "base/reflection/register.h"
#include "engine/runtime.h"
#include "kits/desktop/desktop_attribution.h"
#include "kits/desktop/desktop_console.h"
#include "kits/desktop/desktop_game_analytics.h"
#include "kits/desktop/desktop_geolocation.h"
#include "kits/desktop/desktop_mediation.h"
#include "kits/desktop/desktop_rating.h"
#include "kits/desktop/desktop_social.h"
#include "kits/desktop/placeholder_ad.h"
#include "kits/desktop/rating_dialog.h"

namespace Kits {

void ProvideDesktopKits() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // The type argument is the interface, not the class that is made: callers ask for a kit by its
    // interface, so that is the type it has to be provided under.
    runtime.Provide<AttributionKit>(std::make_shared<DesktopAttribution>());
    runtime.Provide<ConsoleKit>(std::make_shared<DesktopConsole>());
    runtime.Provide<GameAnalyticsKit>(std::make_shared<DesktopGameAnalytics>());
    runtime.Provide<SocialKit>(std::make_shared<DesktopSocial>());
    runtime.Provide<GeolocationKit>(std::make_shared<DesktopGeolocation>());
    runtime.Provide<MediationKit>(std::make_shared<DesktopMediation>());
    runtime.Provide<RatingKit>(std::make_shared<DesktopRating>());
    Reflection::Register<PlaceholderAd, RatingDialog>();
}

}  // namespace Kits
