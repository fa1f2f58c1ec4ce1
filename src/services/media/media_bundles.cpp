// The half of `Media` that deals in asset packages.

#include "base/context.h"
#include "core/storage/data_cache.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_cache.h"
#include "platform/crypto/digests.h"
#include "services/media/media.h"

namespace Pelkor::Services::DevTools {
namespace {

struct Packages {
    OrderedMap<std::string, Media::Bundle> bundles;
    OrderedMap<std::string, std::string> versions;
    bool initialized = false;
};

/// The first four bytes of the id's digest, the least significant first.
std::int32_t VersionOf(const std::string& assetId) {
    const std::string digest = Platform::Md5(assetId);
    std::uint32_t version = 0;
    for (int byte = 3; byte >= 0; --byte) {
        version = version << 8 | static_cast<unsigned char>(digest[byte]);
    }
    return static_cast<std::int32_t>(version);
}

}  // namespace

void Media::Init() {
    auto& packages = State<Packages>();
    if (std::exchange(packages.initialized, true)) {
        return;
    }
    packages.versions.Clear();
    for (const auto& [key, id] :
         Cache::DataCache::GetJSONObject(ASSET_VERSIONS_CACHE_KEY).Members()) {
        packages.versions[key] = id.Value();
    }
}

Promise<Media::Bundle> Media::DownloadBundle(const std::string& url, const std::string& assetId) {
    return Engine::BundleCache::Get(url, VersionOf(assetId));
}

void Media::CacheBundle(const std::string& assetKey, const std::string& assetId, Bundle package) {
    Init();  // or the ids of earlier launches would be overwritten
    auto& packages = State<Packages>();
    packages.bundles[assetKey] = std::move(package);
    packages.versions[assetKey] = assetId;
    Cache::DataCache::CacheDictionary(ASSET_VERSIONS_CACHE_KEY, packages.versions);
}

void Media::RemoveBundleVersionName(const std::string& assetKey) {
    auto& bundles = State<Packages>().bundles;
    if (const Bundle* bundle = bundles.Find(assetKey); bundle != nullptr && *bundle) {
        (*bundle)->Unload();
    }
    bundles.Remove(assetKey);
    Engine::BundleCache::ClearAllCachedVersions(assetKey);
}

const OrderedMap<std::string, Media::Bundle>& Media::BUNDLES() {
    return State<Packages>().bundles;
}

const OrderedMap<std::string, std::string>& Media::BUNDLE_VERSIONS() {
    return State<Packages>().versions;
}

}  // namespace Pelkor::Services::DevTools
