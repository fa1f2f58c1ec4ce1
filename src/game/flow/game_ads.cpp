#include "game/flow/game_ads.h"

namespace Trelvane::GameAds {

Promise<> Start() {
    return Promise<>::Resolved();
}

bool IsRewardedReady() {
    return false;
}

void OfferRewarded(const std::string& /*location*/, std::function<void()> /*reward*/) {}

Promise<> ShowInterstitial(const std::string& /*location*/) {
    return Promise<>::Resolved();
}

}  // namespace Trelvane::GameAds
