#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/promise.h"

namespace Engine {

class AssetBundle;

/// The downloaded packages, kept by version in the data folder. Its files are named by digests, so
/// no address or name can lead out of it, and only a package that has proved sound is kept.
namespace BundleCache {

/// From the cache when it holds that version, else downloaded. Rejects with the client's error
/// text, or the archive's.
Promise<std::shared_ptr<AssetBundle>> Get(std::string url, std::int32_t version);

/// A package's name is the last part of its address, without the extension.
void ClearAllCachedVersions(const std::string& name);

}  // namespace BundleCache
}  // namespace Engine
