#include "services/logs/online_logger.h"

#include "core/storage/data_save.h"
#include "platform/key_value_store.h"
#include "services/back_office_test.h"
#include "support/store_lock.h"

using Pelkor::Services::CustomUserData::DataSave;
using Pelkor::Tools::Runtime::OnlineLogger;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class OnlineLoggerTest : public BackOfficeTest {
protected:
    static constexpr const char* kRoute = "/api/public/logs/save";

    OnlineLoggerTest() { options.device.install = Platform::InstallMode::Development; }

    void StartLogging() {
        Launch();
        OnlineLogger::InstantiateOnGameStart();
    }

    static std::vector<std::int64_t> Ids() {
        return DataSave::Get<std::vector<std::int64_t>>("OnlineLogger_IdStore");
    }
};

}  // namespace

TEST_F(OnlineLoggerTest, ALaunchsLinesAreUploadedAtTheNextStartThatReachesTheService) {
    options.settings.logs.url = server.Url();
    clock->Advance(0.25);
    StartLogging();
    Log::Warning("first");
    const std::string key = OnlineLogger::Instance().GetCurrentLogsKey();

    std::vector<bool> outcomes;
    const auto restartAndWaitFor = [&](std::size_t uploads) {
        StartLogging();
        outcomes.clear();
        OnlineLogger::Instance().LogsSent.Subscribe(
            [&](const Json& /*body*/, bool isSent) { outcomes.push_back(isSent); });
        AwaitInRealTime([&] { return outcomes.size() == uploads; });
    };
    restartAndWaitFor(1);
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(
        server.Requests()[0].Field("logs"),
        R"([{"log":"first","deviceId":"00000000000000000000000000000000","deviceName":"Unknown",)"
        R"("service":"com.pelkor.quillfen","date":"2025-01-01T00:00:00.2500000Z","type":"app",)"
        R"("logType":"warning","stackTrace":"","env":"prod"}])");

    server.On(kRoute, {.body = "{}"});
    restartAndWaitFor(2);
    EXPECT_THAT(outcomes, ElementsAre(true, true));
    EXPECT_EQ(Stored(key), "absent");
    EXPECT_THAT(Ids(), SizeIs(1));
}

TEST_F(OnlineLoggerTest, TheTenNewestSessionsStayBesidesThoseWithAnError) {
    std::vector<std::int64_t> expected;
    for (int launch = 0; launch < 15; ++launch) {
        clock->Advance(1);
        StartLogging();
        Log::Write(launch < 2 ? Log::Level::Error : Log::Level::Warning, "line");
        if (launch < 2 || launch >= 4) {
            expected.push_back(Ids().back());
        }
    }
    EXPECT_EQ(Ids(), expected);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("logs.url")));
}

TEST_F(OnlineLoggerTest, ALineLoggedWhileALineIsStoredIsKeptAndStoredWithTheNext) {
    const std::filesystem::path folder = dataFolder.Path() / "store";
    options.store = Platform::KeyValueStore::Open(folder);
    StartLogging();
    {
        const StoreLock outsideTool(folder / "store.db");
        Log::Warning("held");
    }
    Log::Warning("free");
    const Json session =
        Json::Parse(Stored(OnlineLogger::Instance().GetCurrentLogsKey()))["data"][0];
    std::vector<std::string> lines;
    for (const Json& record : session["logs"].Children()) {
        lines.push_back(record["log"].Value());
    }
    EXPECT_THAT(lines, ElementsAre("held", HasSubstr("Could not save"), "free"));
    EXPECT_TRUE(session["keepSession"].AsBool());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not save")));
}

TEST_F(OnlineLoggerTest, APlayersDeviceStoresNothing) {
    options.device.install = Platform::InstallMode::Store;
    StartLogging();
    OnlineLogger::Instance();
    Log::Warning("private");
    EXPECT_THAT(options.store->Keys(), IsEmpty());
}

TEST_F(OnlineLoggerTest, ARequestsLogsCanBeSentInPortions) {
    const Json request = Json::Parse(R"({"update":{"data":{"logs":[{"n":1},{"n":2},{"n":3}]}}})");
    const auto [count, portion] = OnlineLogger::PartitionLogsObject(request, 2);
    EXPECT_EQ(portion.ToString(), R"({"logs":[{"n":1}]})");
    OnlineLogger::CutLogsObject(request, count);
    EXPECT_EQ(request["update"]["data"].ToString(), R"({"logs":[{"n":2},{"n":3}]})");
}
