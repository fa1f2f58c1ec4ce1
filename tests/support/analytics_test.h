#pragma once

#include "analytics/center/analytics_center.h"
#include "analytics/register_types.h"
#include "kits/desktop_kits.h"
#include "support/kit_test.h"
#include "support/scripted_social_kit.h"

/// A runtime fixture with analytics in it, whose events can be read where the social kit gets them.
class AnalyticsTest : public KitTest {
protected:
    AnalyticsTest() {
        options.modules.emplace_back(Analytics::RegisterTypes);
        options.modules.emplace_back(Kits::ProvideDesktopKits);
        options.modules.emplace_back(
            [this] { Context::Current().Provide<Kits::SocialKit>(social); });
    }

    void LaunchAnalytics() {
        Launch();
        Pelkor::Services::ExternalServices::Analytics::AnalyticsCenter::Init();
    }

    /// The events since they were last taken, each as "name=value, key: value, ...".
    std::vector<std::string> TakeEvents() { return std::exchange(social->events, {}); }

    std::shared_ptr<ScriptedSocialKit> social = std::make_shared<ScriptedSocialKit>();
};
