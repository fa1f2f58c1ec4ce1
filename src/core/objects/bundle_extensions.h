#pragma once

#include "engine/assets/asset_bundle.h"

namespace Pelkor::Tools::Extensions {

/// Both give whether the package has anything of that name.
class BundleExtensions {
public:
    /// The asset is null when it is absent or no `T`.
    template <class T>
    static bool TryGetObject(const Engine::AssetBundle& bundle, const std::string& name,
                             std::shared_ptr<T>& asset) {
        asset = bundle.LoadAsset<T>(name);
        return bundle.Contains(name);
    }

    static bool TryGetObjectAsync(const Engine::AssetBundle& bundle, const std::string& name,
                                  std::optional<Promise<std::shared_ptr<Engine::Asset>>>& request) {
        request = bundle.Contains(name) ? std::optional(bundle.LoadAssetAsync(name)) : std::nullopt;
        return request.has_value();
    }
};

}  // namespace Pelkor::Tools::Extensions
