/*
 * Tests how Media fetches and caches pictures, JSON files and asset packages, against the local
 * HTTPS server. The requests that the server has counted tell a download from a hit in the cache,
 * and the files in the data folder tell what was kept on disk. Damaged and oversized content is
 * served as well, to see that it fails without spoiling anything else.
 */
#include "services/media/media.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/render/sprite.h"
#include "platform/files.h"
#include "services/back_office_test.h"
#include "support/hostile_yaml.h"
#include "support/test_zip.h"

using Pelkor::Services::DevTools::Media;
using testing::SizeIs;

namespace {

class MediaTest : public BackOfficeTest {
protected:
    // Counts each regular file below the data folder, whatever wrote it, so the expected sizes
    // hold only while nothing else is saved there.
    std::vector<std::filesystem::path> CachedFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            if (entry.is_regular_file()) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    const Platform::Image picture{{2, 3}, {10, 20, 30, 255}};
    const std::string package = MakeZip(
        {{"notes/hello.txt", "hi"},
         {"icons/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"},
         {"../../escape.txt", "out"}});
};

}  // namespace

TEST_F(MediaTest, PicturesComeOnlyFromTheStaticDataUnderEitherSpellingOfTheHost) {
    options.settings.media = {"cdn.long.test", "cdn.test"};
    Launch();
    EXPECT_EQ(AwaitError(Media::GetSprite("")), "Missing url");
    EXPECT_EQ(AwaitError(Media::GetSprite("pic.png")), "Wrong url : pic.png");

    const auto sprite =
        std::make_shared<Engine::Sprite>(std::make_shared<Engine::Texture>(picture));
    // Stored under the short host as .png with a query, and found under the long host as .jpg:
    // host spelling, ending and query make no difference to the lookup.
    Media::CacheImage("https://cdn.test/a/pic.png?v=2", sprite);
    EXPECT_EQ(Await(Media::GetSprite("https://cdn.long.test/a/pic.jpg"))->texture->Pixels(),
              picture);
    // The query is still kept beside the sprite, as its suffix.
    EXPECT_TRUE(Media::LoadLocalSprite("cdn.test/a/pic")->SuffixEquals("v=2"));

    // The two addresses differ only in their folder, and ann's picture must not be given for
    // bob's.
    Media::CacheImage("https://cdn.test/ann/picture", sprite);
    EXPECT_EQ(AwaitError(Media::GetSprite("https://cdn.test/bob/picture")),
              "Not allowed to download distant image: https://cdn.test/bob/picture");
}

TEST_F(MediaTest, PooledDownloadsTakeTurnsAndAFailureHoldsNoneUp) {
    server.On("/good.png", {.body = picture.EncodePng()});
    const auto failing = Media::DownloadInPool(server.Url("/missing.png"));
    const auto following = Media::DownloadInPool(server.Url("/good.png"));
    // Once the first request has arrived, the second download must still be waiting for its turn.
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_THAT(server.RequestsTo("/good.png"), SizeIs(0));
    // Awaited before the failing one, so the pool has to go on by itself after the 404.
    EXPECT_EQ(Await(following)->pivot, Vec2(0));
    EXPECT_EQ(AwaitError(failing), "HTTP error 404");
}

TEST_F(MediaTest, AJsonFileIsDownloadedOnce) {
    server.On("/a/rules.json", {.body = R"({"n":1})"});
    server.On("/a/list.json", {.body = "[]"});
    Await(Media::GetJSONFile(server.Url("/a/rules.json")));
    EXPECT_EQ(Await(Media::GetJSONFile(server.Url("/a/rules.json")))["n"].AsInt(), 1);
    // Both calls together made one request. The count has to be checked before the list is
    // fetched.
    EXPECT_THAT(server.Requests(), SizeIs(1));
    // An array is sound JSON, but only an object is accepted.
    EXPECT_EQ(AwaitError(Media::GetJSONFile(server.Url("/a/list.json"))),
              "Fail decode text to JSONObject format.");
}

TEST_F(MediaTest, APackageIsCachedByVersionAcrossLaunchesUntilItIsRemoved) {
    const std::string url = server.Url("/packs/winter.zip");
    server.On("/packs/winter.zip", {.body = package});
    Media::CacheBundle("summer", "s1", Await(Media::DownloadBundle(url, "w1")));
    // The new launch has to find the package on disk, as the single request below confirms.
    Launch();
    const Media::Bundle bundle = Await(Media::DownloadBundle(url, "w1"));
    Media::CacheBundle("winter", "w1", bundle);
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_EQ(Await(bundle->LoadAssetAsync<Engine::TextAsset>("notes/hello"))->text, "hi");
    EXPECT_EQ(bundle->LoadAsset<Engine::Sprite>("icons/dot")->texture->Pixels().Size(),
              PixelSize(4));
    // The asset exists but is a text, so asking for a sprite gives null.
    EXPECT_EQ(bundle->LoadAsset<Engine::Sprite>("notes/hello"), nullptr);
    EXPECT_THAT(Stored("ASSET_VERSIONS_CACHE_KEY"),
                testing::HasSubstr(R"({"summer":"s1","winter":"w1"})"));

    // The new version is downloaded beside the old one, which makes two files. The name ".."
    // removes neither of them, while "winter" removes both.
    Await(Media::DownloadBundle(url, "w2"));
    Media::RemoveBundleVersionName("..");
    EXPECT_THAT(CachedFiles(), SizeIs(2));
    Media::RemoveBundleVersionName("winter");
    EXPECT_THAT(CachedFiles(), SizeIs(0));
    // The bundle that the test still holds has lost its contents as well.
    EXPECT_FALSE(bundle->Contains("notes/hello"));
}

TEST_F(MediaTest, ACutOffOrDamagedPackageIsNeverTakenForASoundOne) {
    const std::string url = server.Url("/pack");
    // One package breaks off during delivery, the other arrives complete but holds only half of
    // the archive.
    for (const Reply& reply : {Reply{.body = package, .delivery = Reply::Delivery::CutOff},
                               Reply{.body = package.substr(0, package.size() / 2)}}) {
        server.On("/pack", reply);
        EXPECT_NE(AwaitError(Media::DownloadBundle(url, "1")), "resolved");
        // Nothing may stay on disk, or a later download of the same version could pick up the
        // broken file.
        EXPECT_THAT(CachedFiles(), SizeIs(0));
    }
    server.On("/pack", {.body = package});
    Await(Media::DownloadBundle(url, "1"));
    // Spoils the one cached file. The next call asks for the same version and must notice this and
    // fetch the package again.
    Platform::WriteFile(CachedFiles().at(0), "rot");
    EXPECT_TRUE(Await(Media::DownloadBundle(url, "1"))->Contains("notes/hello"));
}

TEST_F(MediaTest, DataInAPackageThatUnfoldsTooFarFailsToLoadAndLeavesTheRestAlone) {
    const std::string url = server.Url("/packs/hostile.zip");
    // In the YAML, aliases refer to lists of further aliases, so a short file unfolds into a huge
    // number of values.
    server.On("/packs/hostile.zip",
              {.body = MakeZip({{"bomb.yaml", AliasesThatMultiply(9)}, {"notes/hi.txt", "hi"}})});
    // The package itself arrives without complaint. Only loading the bomb fails, at the limit of
    // 100000 values, and the text beside it still loads.
    const Media::Bundle bundle = Await(Media::DownloadBundle(url, "1"));
    EXPECT_THAT(AwaitError(bundle->LoadAssetAsync("bomb")),
                testing::StartsWith("bomb.yaml:5: a4: holds more than 100000 values"));
    EXPECT_EQ(Await(bundle->LoadAssetAsync<Engine::TextAsset>("notes/hi"))->text, "hi");
}
