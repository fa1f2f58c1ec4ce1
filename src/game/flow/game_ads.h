#pragma once

#include <functional>
#include <string>

#include "base/promise.h"

/// How the game asks the kit for ads: always behind the loading screen, and never minding a
/// refusal.
namespace Trelvane::GameAds {

/// Runs the kit's start-up chain, and resolves once it has settled either way.
Promise<> Start();

bool IsRewardedReady();

/// The game goes on only through the reward: a refused or abandoned ad changes nothing.
void OfferRewarded(const std::string& location, std::function<void()> reward);

/// Resolves once the interstitial has been shown, held back by the pacing, or refused.
Promise<> ShowInterstitial(const std::string& location);

}  // namespace Trelvane::GameAds
