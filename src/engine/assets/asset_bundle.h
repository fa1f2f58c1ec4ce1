#pragma once

#include "base/promise.h"
#include "engine/assets/asset_library.h"
#include "engine/routines/tasks.h"

namespace Engine {

/// A downloaded package: a zip file laid out like the assets folder, held in memory. Its assets are
/// named by their paths, and can refer to one another but to nothing outside it.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    /// Unpacks and checks every file, on any thread. Throws `Platform::ZipError` for a damaged one.
    explicit AssetBundle(std::string zipBytes);

    bool Contains(const std::string& name) const;

    /// Null when there is no `T` of that name. Throws a `DataError` for a mistake in it.
    template <class T = Asset>
    std::shared_ptr<T> LoadAsset(const std::string& name) const {
        return _library ? std::static_pointer_cast<T>(_library->Find(name, typeid(T))) : nullptr;
    }

    /// The same in the next frame, for a package held by `std::shared_ptr`.
    template <class T = Asset>
    Promise<std::shared_ptr<T>> LoadAssetAsync(const std::string& name) const {
        return Tasks::Delay(0).Then(
            [self = shared_from_this(), name] { return self->LoadAsset<T>(name); });
    }

    /// Lets go of its files and of everything loaded from them. It contains nothing from then on.
    void Unload();

private:
    std::set<std::string> _fileNames;  ///< without their extensions
    std::unique_ptr<AssetLibrary> _library = std::make_unique<AssetLibrary>();
};

}  // namespace Engine
