#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/mechanisms/ad_type.h"
#include "ads/providers/ads_delegate.h"
#include "base/promise.h"
#include "base/ref.h"
#include "core/scheduling/exponential_back_off.h"

namespace Engine {
class SceneObject;
}

namespace Pelkor::Services::Monetization::Ads {
class IAdsProvider;
}

namespace Pelkor::Services::Monetization::AdType {

/// Where the provider keeps the operations and events of one type of ad.
struct ProviderSlots {
    void (Ads::IAdsProvider::*load)();
    void (Ads::IAdsProvider::*display)();
    Ads::AdsDelegate::AdLoaded Ads::AdLifeEvents::*loaded;
    Ads::AdsDelegate::AdClosed Ads::AdLifeEvents::*closed;
    Ads::AdsDelegate::AdShown Ads::AdLifeEvents::*shown;
};

/// The life of one type of ad: loading, retrying, showing, closing, and loading the next.
class AdTypeMechanism {
public:
    static constexpr float TIMEOUT_TIME = 30;  ///< real seconds

    AdTypeMechanism(const AdTypeMechanism&) = delete;
    virtual ~AdTypeMechanism() = default;

    AD_TYPE Type() const { return _selfType; }
    bool IsAdReady() const { return _isAdReady; }

    /// Resolves with the provider's first answer; retries go on after a failure. A load that never
    /// answers is reported, and stays pending.
    virtual Promise<bool> LoadAd();

    /// Resolves with whether an ad was shown and closed cleanly. One that loads after the request
    /// has ended is kept for the next.
    virtual Promise<bool> DisplayAd(const std::string& location, bool loadingScreen);
    virtual void CloseAd();

    Ads::AdsDelegate::AdLoaded Loaded;
    Ads::AdsDelegate::AdShown Shown;
    Ads::AdsDelegate::AdClosed Closed;

protected:
    /// A subclass's constructor goes on to call its `ChoosePointer`.
    AdTypeMechanism(AD_TYPE type, Ads::IAdsProvider& provider);

    /// Binds the provider's operations and events for this type.
    virtual void ChoosePointer() = 0;
    void Bind(const ProviderSlots& slots);

    virtual void StartDisplayAd();
    virtual bool AfterDisplayAd(bool result);
    virtual void OnAdLoaded(const std::string& error);
    virtual void OnAdShown() { Shown.Raise(); }
    virtual void OnAdClosed(const std::string& error);

    /// Reports the request and, unless a display is pending already, takes it on.
    bool TakeRequest(const std::string& location);
    /// Opens a display: of the ready ad at once, else of one that loads in time.
    Promise<bool> BeginDisplay();
    /// Reports that there is nothing to show.
    Promise<bool> NoFill() const;

    AD_TYPE _selfType;
    Ads::IAdsProvider& _providerInstance;
    bool _isAdReady = false;
    Promise<bool> _loadingAd = Promise<bool>::Resolved(false);
    Promise<bool> _displayAd = Promise<bool>::Resolved(false);
    using LoadingDelegate = std::function<void()>;
    using DisplayDelegate = std::function<void()>;
    using CloseDelegate = std::function<void()>;

    LoadingDelegate _loadingPointer;
    DisplayDelegate _displayPointer;
    CloseDelegate _closePointer = [] {};
    std::string _oldLocation;

private:
    void RetryLoad(int index);
    void StopTimeout();
    void WaitBehindLoadingScreen();
    void EndWait();
    void RemoveLoadingScreen();

    float _startLoadTime = 0;  ///< seconds in focus
    std::optional<DevTools::Sequence> _timeoutSequence;
    Tools::Class::ExponentialBackOff _loadingBackOff;
    bool _isInBackoff = false;
    Ref<Engine::SceneObject> _loadingScreenInstance;
};

}  // namespace Pelkor::Services::Monetization::AdType
