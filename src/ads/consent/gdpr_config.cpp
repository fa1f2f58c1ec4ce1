/*
 * Finds the consent configuration once and shares it with the popup, its provider and the privacy
 * link.
 */
#include "ads/consent/gdpr_config.h"

#include "engine/assets/assets.h"
#include "engine/runtime.h"

namespace Pelkor::Services::ExternalServices::GDPR {

GDPRConfig& GDPRConfig::Instance() {
    auto& asset = State<std::shared_ptr<GDPRConfig>>();
    if (!asset) {
        asset = Engine::Assets::FindResourceOrBlank<GDPRConfig>("GDPR/GDPRConfig");
        // A link in the asset wins; a blank asset takes the one from the settings.
        if (asset->linkToPrivacy.empty()) {
            asset->linkToPrivacy = Engine::Runtime::Current().Settings().links.privacyPolicy;
        }
    }
    return *asset;
}

}  // namespace Pelkor::Services::ExternalServices::GDPR
