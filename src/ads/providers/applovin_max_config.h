/*
 * Carries the ad unit ids and the debugger switch that the AppLovin MAX provider reads while it
 * starts. The class has no setters: its values arrive through the members described at the end.
 */
#pragma once

#include "ads/mechanisms/ads_config_template.h"

namespace Pelkor::Services::Monetization::Ads {

/// The identifiers of the game's ad units. The iOS ones are only carried.
class ApplovinMAXConfig final : public AdsConfigTemplate {
public:
    // The provider returns this as its own name too. The two names are compared, ignoring case, to
    // pick this configuration, so both must keep using the one constant.
    static constexpr const char* kProviderName = "AppLovinMAX";

    ApplovinMAXConfig() : AdsConfigTemplate(kProviderName) {}

    const std::string& AndroidRewardedVideoId() const { return androidRewardedVideoId; }
    const std::string& AndroidInterstitialVideoId() const { return androidInterstitialVideoId; }
    const std::string& AndroidBannerId() const { return androidBannerId; }
    const std::string& IosRewardedVideoId() const { return iosRewardedVideoId; }
    const std::string& IosInterstitialVideoId() const { return iosInterstitialVideoId; }
    const std::string& IosBannerId() const { return iosBannerId; }
    /// Whether the mediation kit's debugger opens once the kit has started.
    bool DisplayIntegrationHelper() const { return displayIntegrationHelper; }

private:
    // An empty Android id makes the provider log a warning, but it still starts.
    std::string androidRewardedVideoId;
    std::string androidInterstitialVideoId;
    std::string androidBannerId;
    std::string iosRewardedVideoId;
    std::string iosInterstitialVideoId;
    std::string iosBannerId;
    bool displayIntegrationHelper = false;

    // Members are described by name, so renaming a field changes what reflection sees, and a new
    // field has to be listed here to be seen.
    BOOST_DESCRIBE_CLASS(ApplovinMAXConfig, (AdsConfigTemplate), (), (),
                         (androidRewardedVideoId, androidInterstitialVideoId, androidBannerId,
                          iosRewardedVideoId, iosInterstitialVideoId, iosBannerId,
                          displayIntegrationHelper))
};

}  // namespace Pelkor::Services::Monetization::Ads
