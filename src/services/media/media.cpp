#include "services/media/media.h"

#include "base/log.h"
#include "base/text/strings.h"
#include "core/network/web_request.h"
#include "core/singletons/vantle_static_data.h"
#include "engine/runtime.h"
#include "services/requests/pelkor_error.h"

namespace Pelkor::Services::DevTools {
namespace {

using Tools::Network::WebRequest;
using Tools::VantleData::VantleStaticData;

struct Served {
    OrderedMap<std::string, Json> jsonFiles;
    Promise<> lastPooledDownload = Promise<>::Resolved();
};

Media::SplitUrl RequireSplit(const std::string& url) {
    std::optional<Media::SplitUrl> split = Media::GetSplittedURL(url);
    if (!split) {
        throw std::invalid_argument(url.empty() ? "Missing url" : "Wrong url : " + url);
    }
    return *std::move(split);
}

std::string WithHostSpelling(const std::string& url, bool isEditorUsing) {
    const Platform::Settings::Media& hosts = Engine::Runtime::Current().Settings().media;
    if (hosts.longHost.empty() || hosts.shortHost.empty()) {
        return url;
    }
    const std::string shortened = Strings::Replace(url, hosts.longHost, hosts.shortHost);
    return isEditorUsing ? Strings::Replace(shortened, hosts.shortHost, hosts.longHost) : shortened;
}

Promise<Media::Sprite> DownloadSprite(const std::string& url) {
    return WebRequest::DownloadTextFile(url)
        .Then([](const std::string& bytes) { return DecodeSprite(bytes, Vec2(0)); })
        .Catch([](const std::exception_ptr& error) -> Media::Sprite {
            throw Request::PelkorError(Request::ERROR_STATUS::UNKNOWN_ERROR, Log::MessageOf(error));
        });
}

}  // namespace

std::optional<Media::SplitUrl> Media::GetSplittedURL(const std::string& url) {
    constexpr std::string_view kAfterScheme = "://";
    const std::size_t scheme = url.find(kAfterScheme);
    if (scheme == std::string::npos) {
        return std::nullopt;
    }
    const std::vector<std::string> parts =
        Strings::Split(url.substr(scheme + kAfterScheme.size()), '?');
    // A dot in the host is no extension: cutting there would give all its files one id.
    const std::size_t last = parts[0].find_last_of("./");
    const bool hasExtension = last != std::string::npos && parts[0][last] == '.';
    return SplitUrl{hasExtension ? parts[0].substr(0, last) : parts[0],
                    parts.size() > 1 ? parts[1] : ""};
}

Media::BundleInfos Media::GetBundleInfos(const std::string& url) {
    const std::string id = RequireSplit(url).id;
    const std::size_t slash = id.rfind('/');
    return {slash == std::string::npos ? "" : id.substr(0, slash), id.substr(slash + 1)};
}

Promise<Media::Sprite> Media::GetSprite(const std::string& url, bool /*noStreamingAssetsCache*/,
                                        bool isEditorUsing) {
    return Promise<Sprite>::Attempt([&] {
        const std::string address = WithHostSpelling(url, isEditorUsing);
        const std::optional<CachedImage> image = LoadLocalSprite(RequireSplit(address).id);
        if (!image) {
            throw std::runtime_error("Not allowed to download distant image: " + address);
        }
        return image->GetSprite();
    });
}

Promise<Media::Sprite> Media::DownloadProfilePictureFacebook(const std::string& facebookId) {
    return Promise<Sprite>::Attempt([&] {
        const std::string& root = Platform::RequireSetting(
            Engine::Runtime::Current().Settings().media.graphUrl, "media.graph_url");
        return GetSprite(root + Strings::PercentEncode(facebookId) + "/picture?type=large");
    });
}

std::string Media::GetSpritePath(const std::string& spriteId) {
    return fmt::format("{}/{}.json", PATH_TO_CACHED_MEDIAS, spriteId);
}

std::optional<CachedImage> Media::LoadLocalSprite(const std::string& spriteId) {
    const Json stored =
        spriteId.empty() ? Json() : VantleStaticData::GetJSON(GetSpritePath(spriteId));
    return stored.IsObject() ? std::optional(CachedImage(stored)) : std::nullopt;
}

Media::Sprite Media::CacheImage(const std::string& url, Sprite sprite, bool noAssetsCache) {
    if (sprite && !noAssetsCache) {
        const auto [id, suffix] = RequireSplit(url);
        VantleStaticData::Set(GetSpritePath(id), CachedImage(suffix, sprite).ToString());
    }
    return sprite;
}

void Media::RemoveImage(const std::string& url) {
    if (const std::optional<SplitUrl> split = GetSplittedURL(url)) {
        VantleStaticData::Remove(GetSpritePath(split->id));
    }
}

Promise<Media::Sprite> Media::DownloadInPool(const std::string& url) {
    Promise<>& last = State<Served>().lastPooledDownload;
    Promise<Sprite> download = last.Then([url] { return DownloadSprite(url); });
    last = download.Catch([](const std::exception_ptr& /*theCallersConcern*/) {});
    return download;
}

Promise<Json> Media::GetJSONFile(const std::string& url) {
    return Promise<Json>::Attempt([&] {
        if (const Json* served = JSON_FILES().Find(url)) {
            return Promise<Json>::Resolved(*served);
        }
        const auto [folder, name] = GetBundleInfos(url);
        const std::string path = fmt::format("{}/{}/{}.json", PATH_TO_CACHED_MEDIAS, folder, name);
        if (const Json stored = VantleStaticData::GetJSON(path); stored.IsObject()) {
            return Promise<Json>::Resolved(State<Served>().jsonFiles[url] = stored);
        }
        return DownloadJSONFileFromInternet(url).Then([path](const Json& file) {
            VantleStaticData::Set(path, file.ToString());
            return file;
        });
    });
}

Promise<Json> Media::DownloadJSONFileFromInternet(const std::string& url) {
    return WebRequest::DownloadTextFile(url).Then([](const std::string& text) {
        Json file = Json::TryParse(text).value_or(Json());
        if (!file.IsObject()) {
            throw std::runtime_error("Fail decode text to JSONObject format.");
        }
        return file;
    });
}

const OrderedMap<std::string, Json>& Media::JSON_FILES() {
    return State<Served>().jsonFiles;
}

}  // namespace Pelkor::Services::DevTools
