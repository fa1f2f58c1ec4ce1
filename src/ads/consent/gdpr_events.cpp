/*
 * Reports consent to analytics: `GDPRManager` sends an event here for a popup that it shows and
 * for a choice that changed.
 */
#include "ads/consent/gdpr_events.h"

#include "analytics/center/analytics_center.h"
#include "base/text/text_of.h"

namespace Pelkor::Services::ExternalServices::Analytics {

void GDPREvents::PopUpShow(bool isCustom, const std::string& location) {
    AnalyticsCenter::SendGamePlayEvent("show popup GDPR", 1,
                                       {{"custom", isCustom}, {"location", location}});
}

void GDPREvents::ConsentChange(GDPR::CONSENT_TARGET target, CONSENT_TYPE value) {
    // Refusing ads sends "set consent GDPR ADS" with `consent` as "DENIED".
    AnalyticsCenter::SendEvent("set consent GDPR " + TextOf(target),
                               AnalyticsCenter::GetGamePlayProviders(ProvidersNaming::AMPLITUDE), 1,
                               {{"consent", TextOf(value)}});
    // The property goes to all providers, the event above only to those picked for gameplay.
    AnalyticsCenter::SetUserProperty("gdpr consent " + TextOf(target), TextOf(value),
                                     AnalyticsCenter::GetAllProviders());
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
