#pragma once

#include <optional>

#include "base/promise.h"
#include "services/media/cached_image.h"

namespace Engine {
class AssetBundle;
}

namespace Pelkor::Services::DevTools {

/// Pictures, asset packages and JSON files by address. An empty address counts as none.
class Media {
public:
    using Sprite = std::shared_ptr<Engine::Sprite>;
    using Bundle = std::shared_ptr<Engine::AssetBundle>;

    static constexpr const char* PATH_TO_CACHED_MEDIAS = "medias";
    static constexpr const char* ASSET_VERSIONS_CACHE_KEY = "ASSET_VERSIONS_CACHE_KEY";

    /// "scheme://host/a/pic.png?v=2" has the id "host/a/pic" and the suffix "v=2".
    struct SplitUrl {
        std::string id;
        std::string suffix;
    };

    /// Its folder is "host/a" and its name "pic".
    struct BundleInfos {
        std::string folder;
        std::string name;
    };

    /// None for an address without "://", for which `GetBundleInfos` throws.
    static std::optional<SplitUrl> GetSplittedURL(const std::string& url);
    static BundleInfos GetBundleInfos(const std::string& url);

    /// From the packaged static data alone: a picture that is not there is refused.
    static Promise<Sprite> GetSprite(const std::string& url, bool noStreamingAssetsCache = false,
                                     bool isEditorUsing = false);
    static Promise<Sprite> DownloadProfilePicture(const std::string& url) { return GetSprite(url); }
    static Promise<Sprite> DownloadProfilePictureFacebook(const std::string& facebookId);

    static std::string GetSpritePath(const std::string& spriteId);
    static std::optional<CachedImage> LoadLocalSprite(const std::string& spriteId);

    /// Puts the picture into the static data for this launch, and gives it back.
    static Sprite CacheImage(const std::string& url, Sprite sprite, bool noAssetsCache = false);
    static void RemoveImage(const std::string& url);

    /// Downloads pictures one at a time, in the order asked. Their pivot is the lower left corner.
    static Promise<Sprite> DownloadInPool(const std::string& url);

    /// Reads back, once, the asset ids that `CacheBundle` stored.
    static void Init();

    /// The asset id is the package's version: another id is another download.
    static Promise<Bundle> DownloadBundle(const std::string& url, const std::string& assetId);
    static void CacheBundle(const std::string& assetKey, const std::string& assetId,
                            Bundle package);
    /// Unloads the package and clears its cached files; its asset id stays stored.
    static void RemoveBundleVersionName(const std::string& assetKey);

    static const OrderedMap<std::string, Bundle>& BUNDLES();
    static const OrderedMap<std::string, std::string>& BUNDLE_VERSIONS();

    /// From the static data, where a file that had to be downloaded is put for this launch.
    static Promise<Json> GetJSONFile(const std::string& url);
    static Promise<Json> DownloadJSONFileFromInternet(const std::string& url);
    static const OrderedMap<std::string, Json>& JSON_FILES();
};

}  // namespace Pelkor::Services::DevTools
