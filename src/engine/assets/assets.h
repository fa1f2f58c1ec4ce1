#pragma once

#include "engine/assets/asset_library.h"

/// The assets packaged with the application, on the main thread. See `AssetLibrary` for paths.
namespace Engine::Assets {

AssetLibrary& Library();

[[noreturn]] void ThrowMissing(const std::string& path, const std::type_info& wanted);

/// Null when there is no `T` at the path.
template <class T>
std::shared_ptr<T> Find(const std::string& path) {
    return std::static_pointer_cast<T>(Library().Find(path, typeid(T)));
}

/// Throws a `DataError` when there is no `T` at the path.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    std::shared_ptr<T> asset = Find<T>(path);
    if (!asset) {
        ThrowMissing(path, typeid(T));
    }
    return asset;
}

/// One of the resources that the kit asks for by name, which lie in assets/config.
template <class T>
std::shared_ptr<T> FindResource(const std::string& path) {
    return Find<T>("config/" + path);
}

/// The same, or a new `T` with its defaults when none is packaged.
template <class T>
std::shared_ptr<T> FindResourceOrBlank(const std::string& path) {
    std::shared_ptr<T> packaged = FindResource<T>(path);
    return packaged ? packaged : std::make_shared<T>();
}

/// Every `T` loaded so far, oldest first.
template <class T>
std::vector<std::shared_ptr<T>> Loaded() {
    std::vector<std::shared_ptr<T>> found;
    for (const std::shared_ptr<Asset>& asset : Library().Loaded()) {
        if (auto match = std::dynamic_pointer_cast<T>(asset)) {
            found.push_back(std::move(match));
        }
    }
    return found;
}

}  // namespace Engine::Assets
