/*
 * Loads the settings of the ads layer once and settles which mediation configuration they use. The
 * first `Instance` call finds the packaged asset, or takes a blank one, runs `SetupConfiguration`
 * on it and keeps it in shared state for later calls. `SetupConfiguration` treats the single
 * registered configuration type as the mark of the installed provider, and leaves a null
 * configuration when there are none or several.
 */
#include "ads/mechanisms/ads_config_provider.h"

#include "base/context.h"
#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/assets/assets.h"

namespace Pelkor::Services::Monetization::Ads {
namespace {

struct LoadedAdsConfig {
    std::shared_ptr<AdsConfigProvider> asset;
};

std::string ResourcePath(const std::string& name) {
    return fmt::format("{}/{}", AdsConfigProvider::filePath, name);
}

}  // namespace

AdsConfigProvider& AdsConfigProvider::Instance() {
    std::shared_ptr<AdsConfigProvider>& asset = State<LoadedAdsConfig>().asset;
    if (!asset) {
        asset = Engine::Assets::FindResourceOrBlank<AdsConfigProvider>(ResourcePath(fileName));
        asset->SetupConfiguration();
    }
    return *asset;
}

void AdsConfigProvider::SetupConfiguration() {
    auto blanks = Reflection::Types().CreateEach<AdsConfigTemplate>();
    if (blanks.size() != 1) {
        Log::Write(Log::Level::Error,
                   blanks.empty()
                       ? "There is no Ads provider installed. No configuration can be used"
                       : "Too many Ads provider are installed. No configuration can be chosen");
        mediationConfig = nullptr;
        return;
    }
    const AdsConfigTemplate& blank = *blanks.front();
    // Compares exact dynamic types, so a configuration that the asset carries for another provider
    // is replaced.
    const auto isInstalled = [&](const AdsConfigTemplate* config) {
        return config != nullptr && typeid(*config) == typeid(blank);
    };
    if (!isInstalled(mediationConfig.get())) {
        mediationConfig = Engine::Assets::FindResource<AdsConfigTemplate>(
            ResourcePath(Reflection::NameOf(typeid(blank))));
    }
    if (!mediationConfig) {
        // No packaged asset matches either, so the blank serves with its defaults.
        mediationConfig = std::move(blanks.front());
    }
}

}  // namespace Pelkor::Services::Monetization::Ads
