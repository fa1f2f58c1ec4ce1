#include "kits/desktop_kits.h"

#include "engine/runtime.h"
#include "kits/desktop/desktop_attribution.h"
#include "kits/desktop/desktop_game_analytics.h"
#include "kits/desktop/desktop_social.h"

namespace Kits {

void ProvideDesktopKits() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    runtime.Provide<AttributionKit>(std::make_shared<DesktopAttribution>());
    runtime.Provide<GameAnalyticsKit>(std::make_shared<DesktopGameAnalytics>());
    runtime.Provide<SocialKit>(std::make_shared<DesktopSocial>());
}

}  // namespace Kits
