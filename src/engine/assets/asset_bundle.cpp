/*
 * Unpacks a zip into memory and serves it through a library of its own, which `Unload` drops.
 */
#include "engine/assets/asset_bundle.h"

#include "platform/zip_archive.h"

namespace Engine {

AssetBundle::AssetBundle(std::string zipBytes) {
    const Platform::ZipArchive archive(std::move(zipBytes));
    MemorySource::Files files;
    for (const std::string& name : archive.Names()) {
        files[name] = archive.Read(name);
        _fileNames.insert(name.substr(0, name.rfind('.')));
    }
    _library->AddSource(std::make_shared<MemorySource>(std::move(files)));
}

bool AssetBundle::Contains(const std::string& name) const {
    // File names cover imported assets; the definition covers entries inside an `each` file, which
    // have no file of their own.
    return _library && (_fileNames.contains(name) || _library->FindDefinition(name));
}

void AssetBundle::Unload() {
    _fileNames.clear();
    _library.reset();
}

}  // namespace Engine
