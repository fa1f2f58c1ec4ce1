/*
 * Passes the game's requests to the ad kit with fixed settings, and turns the kit's promises into
 * ones that the game can wait for or forget.
 */
#include "game/flow/game_ads.h"

#include "ads/monetization/monetization_manager.h"

namespace Trelvane::GameAds {
namespace {

using Pelkor::Services::Monetization::MonetizationManager;

constexpr bool kPaced = true;
constexpr bool kBehindLoadingScreen = true;

}  // namespace

Promise<> Start() {
    return MonetizationManager::Instance().Init().Then([] {});
}

bool IsRewardedReady() {
    return MonetizationManager::Instance().IsRewardedReady();
}

void OfferRewarded(const std::string& location, std::function<void()> reward) {
    // The promise is dropped because the reward callback carries the result.
    MonetizationManager::Instance()
        .DisplayRewarded(location, std::move(reward), kBehindLoadingScreen)
        .Ignore();
}

Promise<> ShowInterstitial(const std::string& location) {
    // A refusal becomes a normal end here, so a caller who waits goes on either way.
    return MonetizationManager::Instance()
        .DisplayInterstitial(location, kPaced, kBehindLoadingScreen)
        .Catch([](const std::exception_ptr& /*refusal*/) {});
}

}  // namespace Trelvane::GameAds
