#include "core/logging/console_tag_enabler_object.h"
#include "core/logging/vantle_log.h"
#include "core/singletons/vantle_static_data.h"
#include "core/storage/data_save.h"
#include "services/back_office_test.h"
#include "services/requests/data_loader.h"
#include "services/requests/requests_pool.h"
#include "services/requests/sdk.h"
#include "support/scoped_variable.h"

using namespace Pelkor::Services::DevTools;
using namespace Pelkor::Services::DevTools::Request;
using Pelkor::Services::Tessary::ENVIRONMENT;
using Pelkor::Services::Tessary::MemberController;
using Pelkor::Services::UI::LogConsole::LogSource;
using Pelkor::Services::UI::LogConsole::VantleLog;
using Pelkor::Tools::VantleData::VantleStaticData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

namespace {

using RequestsTest = BackOfficeTest;

struct Item final : Pelkor::Libs::JSON::JSONBasedClass {
    void Init(const Json& json) override { fields = json; }
    Json ToJSON() const override { return fields; }
    bool IsSame(const JSONBasedClass& other) const override {
        return other.ToJSON()["id"] == fields["id"];
    }

    bool Update(const JSONBasedClass& other) override {
        fields = other.ToJSON();
        return true;
    }

    Json fields = Json::Object();
};

const DataQuery kItems{.route = "/public/items", .dataKey = "items", .cacheKey = "ITEMS"};
const std::string kItemsPath = "/pelkor.quillfen/public/items";

}  // namespace

TEST_F(RequestsTest, APostCarriesTheCommonParametersAndASignedOneTheTime) {
    Answer("/pelkor.quillfen/signed/score", R"({"rank":3})");
    options.device.language = "French";
    Launch();
    const APIResponse response =
        Await(RequestHandler::Post("/signed/score", Json::Object({{"n", 1}}), true));
    EXPECT_EQ(response.Data["rank"].AsInt(), 3);
    EXPECT_THAT(server.Requests()[0].fields,
                ElementsAre(Pair("n", "1"), Pair("timestamp", "1735689600000"),
                            Pair("app_version", "0.0.0"), Pair("language", "fr"),
                            Pair("device", "android")));
}

TEST_F(RequestsTest, EveryMalformedAnswerRejects) {
    const std::vector<Reply> replies = {
        {.body = "<html>"},
        {.body = "[]"},
        {.body = R"({"status":0})"},
        {.body = R"({"status":1,"errors":[3]})"},
        {.body = R"({"status":1,"data":7})"},
        {.body = R"({"status":1,"data":{"items":"none"}})"},
        {.body = std::string(1 << 20, '[')},
        {.status = 500},
        {.body = R"({"status":1,"data":{"items":[]}})", .delivery = Reply::Delivery::CutOff},
    };
    for (const Reply& reply : replies) {
        server.On(kItemsPath, reply);
        EXPECT_NE(AwaitError(DataLoader::GetList<Item>(kItems)), "resolved")
            << reply.body.substr(0, 50);
    }
    EXPECT_EQ(Stored("ITEMS"), "absent");
}

TEST_F(RequestsTest, AnAttachmentIsThePartFileTypedByItsName) {
    Answer("/pelkor.quillfen/public/upload", "{}");
    for (const auto& [name, type] : {std::pair{"a.png", "image/png"},
                                     {"b.json", "text/json"},
                                     {"c.assetbundle", "text"},
                                     {"d.json.txt", ""},
                                     {"e", ""}}) {
        Await(RequestHandler::Post("/public/upload", Json::Object({{"n", 1}}), true,
                                   FormFile(std::string("bytes"), name)));
        const std::vector<Platform::HttpPart> parts = server.Requests().back().parts;
        ASSERT_THAT(parts, SizeIs(5)) << name;
        EXPECT_EQ(parts[0].name, "file");
        EXPECT_EQ(parts[0].fileName, name);
        // Without a type of ours, the client's own guess goes.
        const testing::Matcher<std::string> expected =
            *type == '\0' ? testing::Not(testing::AnyOf("image/png", "text/json", "text"))
                          : testing::Matcher<std::string>(type);
        EXPECT_THAT(parts[0].contentType, expected) << name;
        EXPECT_EQ(parts[1].name, "n");
    }
    EXPECT_NE(AwaitError(RequestHandler::Post("/public/upload", {}, true,
                                              FormFile::FromPath(dataFolder.Path() / "gone.png"))),
              "resolved");
    EXPECT_THAT(server.Requests(), SizeIs(5));
}

TEST_F(RequestsTest, AWrongTokenLogsTheMemberOutOnlyOnAnAdminRequest) {
    Refuse("/pelkor.quillfen/admin/x", 601);
    EXPECT_THROW(Await(RequestHandler::PostAsAdmin("/admin/x", {}, {.noCredentials = true})),
                 PelkorError);
    EXPECT_EQ(server.Requests().back().Field("token"), std::nullopt);
    EXPECT_EQ(server.Requests().back().Field("device"), "editor");
    EXPECT_EQ(AwaitError(RequestHandler::PostAsAdmin("/admin/x", {})), "You are not logged in.");
    LogIn();
    EXPECT_THROW(Await(RequestHandler::Post("/admin/x", {}, true)), PelkorError);
    EXPECT_TRUE(MemberController::IsSessionOpen());
    EXPECT_THROW(Await(RequestHandler::PostAsAdmin("/admin/x", {})), PelkorError);
    EXPECT_FALSE(MemberController::IsSessionOpen());
}

TEST_F(RequestsTest, TheSavesPushIsRefusedAndNothingIsSentWithoutAnAddress) {
    EXPECT_EQ(AwaitError(Pelkor::Services::CustomUserData::DataSave::Push()), "OFFLINE SELECTED");
    EXPECT_EQ(AwaitError(DataLoader::GetMap<Item>({.route = "/items"})), "SETUP NO INTERNET");

    options.settings.backend = {};
    Launch();
    EXPECT_THAT(AwaitError(RequestHandler::Post("/public/x", {}, true)), HasSubstr("backend.host"));
    EXPECT_THAT(AwaitError(Pelkor::SDK::Ping()), HasSubstr("backend.host"));
    EXPECT_TRUE(Await(Pelkor::SDK::InitServices()));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(RequestsTest, AnExpiredListAnswersAtOnceAndIsMergedWithTheFreshOne) {
    Answer(kItemsPath, R"({"items":[{"id":1},{"id":2}]})");
    const auto first = Await(DataLoader::GetList<Item>(kItems));
    EXPECT_EQ(DataLoader::GetList<Item>(kItems).Result(), first);
    EXPECT_THAT(server.Requests(), SizeIs(1));

    Answer(kItemsPath, R"({"items":[{"id":2,"new":true},{"id":3}]})");
    clock->Advance(3 * 3600);
    EXPECT_EQ(DataLoader::GetList<Item>(kItems).Result(), first);
    AwaitInRealTime([&] { return Stored("ITEMS").find("new") != std::string::npos; });
    EXPECT_THAT(Stored("ITEMS"), HasSubstr(R"([{"id":2,"new":true},{"id":3}])"));
    EXPECT_EQ(DataLoader::GetList<Item>(kItems).Result()[0], first[1]);
}

TEST_F(RequestsTest, PackagedDataAnswersWhileTheFetchRefreshesTheCache) {
    Answer(kItemsPath, R"({"items":{"fresh":{}}})");
    VantleStaticData::Set("items", R"({"packaged":{}})");
    DataQuery query = kItems;
    query.pathInStreamingAssets = "items";
    EXPECT_TRUE(DataLoader::GetMap<Item>(query).Result().Contains("packaged"));
    AwaitInRealTime([&] { return Stored("ITEMS").find("fresh") != std::string::npos; });
    EXPECT_TRUE(DataLoader::GetMap<Item>(query).Result().Contains("fresh"));
}

TEST_F(RequestsTest, OnlyAnUnresolvedHostPoolsARequestAndNeverWithItsToken) {
    LogIn();
    DataQuery query{.route = "/admin/x",
                    .serverUrl = LoopbackServer::kDeadUrl,
                    .parameters = Json::Object({{"n", 1}}),
                    .adminUse = true,
                    .poolRequest = true};
    AwaitError(DataLoader::GetInternetObject(query));
    EXPECT_EQ(Stored("POOLED_REQUESTS"), "absent");

    // No resolver is asked about a label this long, so the test stays off the network.
    query.serverUrl = "http://" + std::string(70, 'x') + ".invalid";
    const ScopedVariable direct("no_proxy", "*");
    EXPECT_EQ(AwaitError(DataLoader::GetInternetObject(query)), "Cannot resolve destination host");
    EXPECT_THAT(Stored("POOLED_REQUESTS"),
                HasSubstr(R"({"route":"/admin/x","parameters":{"n":1,)"));
    EXPECT_THAT(Stored("POOLED_REQUESTS"), Not(HasSubstr("s3cret")));
}

TEST_F(RequestsTest, TwoFlushesSendEachAdminRequestOnceAndStopAtARefusalWorthRetrying) {
    for (const char* route : {"/public/a", "/admin/b", "/admin/c", "/admin/d"}) {
        DataLoader::REQUESTS_POOL().AddRequest({route, Json::Object(), false});
    }
    Answer("/pelkor/admin/b", "{}");
    Refuse("/pelkor/admin/c", 702);
    Refuse("/pelkor/admin/d", 500);
    Launch();
    LogIn();
    const Promise<bool> first = DataLoader::FlushRequestsPool(false);
    EXPECT_EQ(AwaitError(DataLoader::FlushRequestsPool(false)), "no");
    EXPECT_FALSE(first.IsPending());
    EXPECT_THAT(server.Requests(), SizeIs(4));
    EXPECT_THAT(Stored("POOLED_REQUESTS"),
                testing::StartsWith(
                    R"({"data":[{"route":"/admin/d","parameters":{},"useAppSlug":false}])"));

    Launch();  // a start without an account shares its promise, and flushes nothing
    Await(Pelkor::SDK::Init(false, false, false));
    Await(Pelkor::SDK::Init(true, false, false));
    EXPECT_THAT(Stored("POOLED_REQUESTS"), HasSubstr("/admin/d"));

    Launch();  // without a session the start's flush drops what is left
    Await(Pelkor::SDK::Init(true, false, false));
    EXPECT_THAT(Stored("POOLED_REQUESTS"), testing::StartsWith(R"({"data":[])"));
}

TEST_F(RequestsTest, AStartWhoseFlushFailsSaysSoAndStillSucceeds) {
    DataLoader::REQUESTS_POOL().AddRequest({"/admin/d", Json::Object(), false});
    Refuse("/pelkor/admin/d", 500);
    Launch();
    // Opened by hand, since a login would start the layer itself, without a flush.
    MemberController::Session(ENVIRONMENT::PRODUCTION).Open(Json::Object({{"token", "s3cret"}}));
    VantleLog::CreateTagAsset().EnableTag(LogSource::Vantle, true);
    EXPECT_TRUE(Await(Pelkor::SDK::Init(true, false, false)).IsSuccess());
    EXPECT_THAT(TakeLines(Log::Level::Info),
                ElementsAre("[vantle]: Failed to flush the requests queue", "[vantle]: no"));
    EXPECT_THAT(Stored("POOLED_REQUESTS"), HasSubstr("/admin/d"));
}
