#pragma once

#include <string>

#include "base/event.h"

namespace Kits {

/// An ad-mediation service's kit. It answers through its callbacks, on the main thread and never
/// from within `Start`. Ad units are known by their identifiers.
class MediationKit {
public:
    /// Of the ads that take the whole screen.
    enum class Format { Interstitial, Rewarded };
    enum class BannerPlace { TopCenter = 1, BottomCenter = 7 };

    struct Configuration {
        bool consentApplies = true;  ///< false only where it is known not to
    };

    using UnitEvent = Event<const std::string& /*unit*/>;
    using FailureEvent = Event<const std::string& /*unit*/, int /*code*/>;

    struct Callbacks {
        UnitEvent loaded;
        FailureEvent failedToLoad;
        UnitEvent displayed;  ///< of a banner: expanded
        FailureEvent failedToDisplay;
        UnitEvent clicked;
        UnitEvent hidden;  ///< of a banner: collapsed
    };

    virtual ~MediationKit() = default;

    virtual void Start(const std::string& sdkKey) = 0;
    virtual void SetAgeRestricted(bool isRestricted) = 0;
    virtual void SetUserConsent(bool consent) = 0;
    virtual void ShowDebugger() = 0;

    virtual void Load(Format format, const std::string& unit) = 0;
    virtual bool IsReady(Format format, const std::string& unit) const = 0;
    /// Uses the loaded ad up.
    virtual void Show(Format format, const std::string& unit) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPlace place) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    Callbacks& CallbacksOf(Format format) {
        return format == Format::Rewarded ? rewarded : interstitial;
    }

    Event<const Configuration&> started;
    Callbacks interstitial;
    Callbacks rewarded;
    Callbacks banner;
    UnitEvent rewardReceived;  ///< before or after the rewarded ad is hidden
};

}  // namespace Kits
