/*
 * Defines a configuration class for each analytics service, whose constructor fixes the service's
 * name and the kinds of event it starts out with. The base class turns the Receives value into two
 * flags, and AnalyticsCenter builds its lists of gameplay and user-acquisition providers from
 * them. No class here starts with Receives::Everything, so the user-acquisition list stays empty
 * until a flag is changed, by the described field or by a setter.
 */
#pragma once

#include "analytics/center/analytics_config_template.h"
#include "analytics/center/providers_naming.h"

namespace Pelkor::Services::ExternalServices::Analytics {

// AdjustProvider::Init casts its configuration to this class, so the two have to stay paired by
// name.
struct AdjustAnalyticsConfig final : AnalyticsConfigTemplate {
    AdjustAnalyticsConfig() : AnalyticsConfigTemplate("Adjust", Receives::Nothing) {}

    // While false, AdjustProvider starts the kit in its sandbox environment.
    bool ForProduction = false;
    std::string AdjustAppTokenIOS;
    std::string AdjustAppTokenAndroid;

    BOOST_DESCRIBE_CLASS(AdjustAnalyticsConfig, (AnalyticsConfigTemplate),
                         (ForProduction, AdjustAppTokenIOS, AdjustAppTokenAndroid), (), ())
};

struct FacebookAnalyticsConfig final : AnalyticsConfigTemplate {
    // GamePlay sets useForGamePlay and leaves useForUA false. The last argument is the editor menu
    // path.
    FacebookAnalyticsConfig()
        : AnalyticsConfigTemplate("Facebook", Receives::GamePlay, "Facebook/Edit Settings") {}

    BOOST_DESCRIBE_CLASS(FacebookAnalyticsConfig, (AnalyticsConfigTemplate), (), (), ())
};

struct GameAnalyticsConfig final : AnalyticsConfigTemplate {
    GameAnalyticsConfig()
        : AnalyticsConfigTemplate("GameAnalytics", Receives::GamePlay,
                                  "Window/GameAnalytics/Select Settings") {}

    BOOST_DESCRIBE_CLASS(GameAnalyticsConfig, (AnalyticsConfigTemplate), (), (), ())
};

// No provider of this game pairs with the rest: their names are listed, and then passed over.

struct AmplitudeAnalyticsConfig final : AnalyticsConfigTemplate {
    AmplitudeAnalyticsConfig()
        : AnalyticsConfigTemplate(ProvidersNaming::AMPLITUDE, Receives::GamePlay) {}

    std::string amplitudeApiKey;

    BOOST_DESCRIBE_CLASS(AmplitudeAnalyticsConfig, (AnalyticsConfigTemplate), (amplitudeApiKey), (),
                         ())
};

struct EditorAnalyticsProviderConfiguration final : AnalyticsConfigTemplate {
    EditorAnalyticsProviderConfiguration()
        : AnalyticsConfigTemplate(ProvidersNaming::EDITOR, Receives::Nothing) {}

    // The setters change each flag by itself, so they can give a combination that Receives has no
    // value for: SetUA(true) alone yields user-acquisition events without gameplay events.
    void SetUA(bool isUsed) { useForUA = isUsed; }
    void SetGamePlay(bool isUsed) { useForGamePlay = isUsed; }

    BOOST_DESCRIBE_CLASS(EditorAnalyticsProviderConfiguration, (AnalyticsConfigTemplate), (), (),
                         ())
};

struct FirebaseAnalyticsConfig final : AnalyticsConfigTemplate {
    // With Receives::Nothing the name starts out in GetAllProviders only, and in neither of the
    // filtered lists.
    FirebaseAnalyticsConfig() : AnalyticsConfigTemplate("Firebase", Receives::Nothing) {}

    BOOST_DESCRIBE_CLASS(FirebaseAnalyticsConfig, (AnalyticsConfigTemplate), (), (), ())
};

struct TenjinAnalyticsConfig final : AnalyticsConfigTemplate {
    TenjinAnalyticsConfig() : AnalyticsConfigTemplate("Tenjin", Receives::Nothing) {}

    BOOST_DESCRIBE_CLASS(TenjinAnalyticsConfig, (AnalyticsConfigTemplate), (), (), ())
};

struct WebGLAnalyticsConfig final : AnalyticsConfigTemplate {
    WebGLAnalyticsConfig() : AnalyticsConfigTemplate("WebGL", Receives::Nothing) {}

    BOOST_DESCRIBE_CLASS(WebGLAnalyticsConfig, (AnalyticsConfigTemplate), (), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
