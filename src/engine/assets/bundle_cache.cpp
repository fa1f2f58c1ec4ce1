/*
 * Fetches packages by address and version, and keeps them on disk. `Get` tries the cached file,
 * and on null downloads, opens and stores the package; reading, unpacking and writing run on
 * workers. `FileOf` and `ClearAllCachedVersions` both go through `FolderOf`, so they agree on
 * where a package lies.
 */
#include "engine/assets/bundle_cache.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/assets/asset_bundle.h"
#include "engine/http.h"
#include "engine/routines/task.h"
#include "engine/runtime.h"
#include "platform/crypto/digests.h"
#include "platform/files.h"
#include "platform/zip_archive.h"

namespace Engine::BundleCache {
namespace {

namespace fs = std::filesystem;

using Bundle = std::shared_ptr<AssetBundle>;

std::string DigestOf(const std::string& text) {
    return Platform::ToHex(Platform::Sha256(text));
}

// One folder holds every version of a name, and the digest keeps odd characters of the name out of
// the path.
fs::path FolderOf(const std::string& name) {
    return Runtime::Current().DataFolder() / "packages" / DigestOf(name);
}

/// The query is left out, since a signed address changes while its package does not.
fs::path FileOf(const std::string& url, std::int32_t version) {
    // Version 3 of `packs/fen.zip?key=1` becomes 00000003- and a digest, in the folder for `fen`;
    // the cast gives -1 as ffffffff.
    const std::string address = url.substr(0, url.find('?'));
    return FolderOf(fs::path(address).stem()) /
           fmt::format("{:08x}-{}.zip", static_cast<std::uint32_t>(version), DigestOf(address));
}

/// Null when the file is absent or has been damaged since it was written.
Promise<Bundle> ReadCached(const fs::path& file) {
    return Tasks::RunOnWorker([file]() -> Bundle {
        try {
            std::optional<std::string> bytes = Platform::TryReadFile(file);
            return bytes ? std::make_shared<AssetBundle>(*std::move(bytes)) : nullptr;
        } catch (const Platform::ZipError&) {
            return nullptr;
        }
    });
}

Promise<Bundle> OpenAndKeep(const std::string& bytes, const fs::path& file) {
    return Tasks::RunOnWorker([bytes, file] {
        // Opened before it is written, so a damaged download throws and is not kept.
        Bundle bundle = std::make_shared<AssetBundle>(bytes);
        Log::Guarded([&] {
            fs::create_directories(file.parent_path());
            Platform::WriteFile(file, bytes);
        });
        return bundle;
    });
}

}  // namespace

// The arguments are copies because the coroutine still uses them after it suspends.
Task<Bundle> Get(std::string url, std::int32_t version) {
    const fs::path file = FileOf(url, version);
    if (Bundle cached = co_await ReadCached(file)) {
        co_return cached;
    }
    const Platform::HttpRequest request{.url = url};
    const Promise<Platform::HttpResponse> download = Http::Send(request);
    const Platform::HttpResponse response = co_await download;
    if (const std::optional<std::string> failure = response.Failure()) {
        throw std::runtime_error(*failure);
    }
    co_return co_await OpenAndKeep(response.body, file);
}

void ClearAllCachedVersions(const std::string& name) {
    // An absent folder is no error here.
    fs::remove_all(FolderOf(name));
}

}  // namespace Engine::BundleCache
