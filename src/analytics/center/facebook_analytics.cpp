/*
 * Connects analytics to the social kit, which both takes the events and decides readiness; Init
 * starts the wrapper and then runs the waiting callbacks, and does neither without a
 * configuration.
 */
#include "analytics/center/facebook_analytics.h"

#include "core/social/fb_wraper.h"

namespace Pelkor::Services::ExternalServices::Analytics {

bool FacebookAnalytics::IsReady() const {
    return State<Kits::SocialKit>().IsInitialized();
}

void FacebookAnalytics::Init(Configuration config) {
    if (Accept(std::move(config))) {
        Tools::Facebook::FbWraper::Init();
        FlushInitCallBacks();
    }
}

void FacebookAnalytics::SendEvent(const std::string& name, float value,
                                  EventParameters parameters) {
    State<Kits::SocialKit>().LogAppEvent(name, value, parameters);
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
