#pragma once

#include <string>

#include "base/event.h"

namespace Pelkor::Services::Monetization::Ads {

/// The signatures of the ads layer's events. An empty error means success.
struct AdsDelegate {
    using ProviderInitialized = Event<bool>;
    using AdLoaded = Event<const std::string& /*error*/>;
    using AdShown = Event<>;
    using AdClosed = Event<const std::string& /*error*/>;
    using RewardedRewarded = Event<const std::string& /*location*/>;
};

/// The events that the provider raises, and that the ads manager and the facade pass on in turn.
struct AdLifeEvents {
    AdsDelegate::AdLoaded InterstitialLoaded;
    AdsDelegate::AdShown InterstitialStarted;
    AdsDelegate::AdClosed InterstitialClosed;
    AdsDelegate::AdLoaded RewardedLoaded;
    AdsDelegate::AdShown RewardedStarted;
    AdsDelegate::AdClosed RewardedClosed;
    AdsDelegate::AdLoaded BannerLoaded;
    AdsDelegate::AdShown BannerShown;
    AdsDelegate::AdClosed BannerHidden;
};

/// Raises `to` whenever `from` is raised. `to` must last as long as `from` is.
template <class... Arguments>
void Relay(Event<Arguments...>& from, const Event<Arguments...>& to) {
    from.Subscribe([&to](Arguments... arguments) { to.Raise(arguments...); });
}

}  // namespace Pelkor::Services::Monetization::Ads
