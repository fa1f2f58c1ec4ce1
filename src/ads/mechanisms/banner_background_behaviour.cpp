/*
 * Finds the scene's banner background and turns the object that holds its image on or off.
 */
#include "ads/mechanisms/banner_background_behaviour.h"

#include "base/context.h"
#include "base/log.h"
#include "engine/scene/scenes.h"

namespace Pelkor::Services::Monetization::Ads {

BannerBackgroundBehaviour* BannerBackgroundBehaviour::Instance() {
    // A found component is kept for later calls; an empty result is not, so the next call searches
    // the scene again.
    auto& instance = State<Ref<BannerBackgroundBehaviour>>();
    if (!instance) {
        instance = Engine::FindComponent<BannerBackgroundBehaviour>();
    }
    return instance.Get();
}

void BannerBackgroundBehaviour::SetActive(bool status) const {
    if (Background) {
        Background->Owner().SetActive(status);
    } else {
        Log::Error("BannerBackgroundBehaviour : You forgot to link the Background image");
    }
}

void BannerBackgroundBehaviour::OnCreate() {
    // With the image on this very object, `SetActive(false)` would switch off this component's own
    // object too.
    if (Background && &Background->Owner() == &Owner()) {
        Log::Warning(
            "BannerBackgroundBehaviour : Do not use the same object to host the Background Image");
    }
}

}  // namespace Pelkor::Services::Monetization::Ads
