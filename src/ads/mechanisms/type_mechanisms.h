#pragma once

#include "ads/mechanisms/ad_type_mechanism.h"

namespace Pelkor::Services::Monetization::AdType {

/// Its display counts as a success only with the reward, which the ads manager reports.
class RewardedTypeMechanism final : public AdTypeMechanism {
public:
    explicit RewardedTypeMechanism(Ads::IAdsProvider& provider);

private:
    void ChoosePointer() override;
};

/// The base of the types whose display is a success as soon as it closes cleanly.
class UnrewardedTypeMechanism : public AdTypeMechanism {
protected:
    using AdTypeMechanism::AdTypeMechanism;

    void OnAdClosed(const std::string& error) override;
};

class InterstitialTypeMechanism final : public UnrewardedTypeMechanism {
public:
    explicit InterstitialTypeMechanism(Ads::IAdsProvider& provider);

private:
    void ChoosePointer() override;
};

/// A banner is loaded once and stays ready. Its display waits for the load however long that takes,
/// without a loading screen, and lasts until the banner is hidden.
class BannerTypeMechanism final : public UnrewardedTypeMechanism {
public:
    explicit BannerTypeMechanism(Ads::IAdsProvider& provider);

    Promise<bool> DisplayAd(const std::string& location, bool loadingScreen) override;

private:
    void ChoosePointer() override;
};

}  // namespace Pelkor::Services::Monetization::AdType
