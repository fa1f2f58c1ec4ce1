#include "services/logs/online_logger.h"

#include "base/text/strings.h"
#include "core/storage/data_save.h"
#include "engine/probe.h"
#include "platform/key_value_store.h"
#include "services/back_office_test.h"
#include "support/store_lock.h"

using Pelkor::Services::CustomUserData::DataSave;
using Pelkor::Tools::Runtime::OnlineLogger;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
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

    /// The records of this launch's lines, as stored.
    std::vector<Json> StoredRecords() const {
        const std::string session = Stored(OnlineLogger::Instance().GetCurrentLogsKey());
        return Json::Parse(session)["data"][0]["logs"].Children();
    }
};

Engine::Routine TripOnTheNextFrame() {
    co_await Engine::NextFrame();
    throw std::runtime_error("tripped");
}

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

TEST_F(OnlineLoggerTest, AnExceptionThatEscapesAnUpdateOrARoutineIsStoredWithWhereItWasCaught) {
    options.modules.emplace_back(Reflection::Register<Probe>);
    StartLogging();
    Probe& probe = *Spawn("{name: A, Probe: {}}").GetComponent<Probe>();
    probe.eachUpdate = [&] {
        probe.eachUpdate = nullptr;
        throw std::runtime_error("no luck");
    };
    probe.StartRoutine(TripOnTheNextFrame());
    PlayFrames(2);

    const std::vector<Json> records = StoredRecords();
    ASSERT_THAT(records, SizeIs(2));
    for (const auto& [record, message] :
         {std::pair(records[0], "Probe on \"A\": no luck"), std::pair(records[1], "tripped")}) {
        EXPECT_EQ(record["log"].Value(), message);
        EXPECT_EQ(record["logType"].Value(), "exception");
        const std::vector<std::string> frames = Strings::Split(record["stackTrace"].Value(), '\n');
        ASSERT_THAT(frames, Not(IsEmpty()));
        EXPECT_THAT(frames, Each(Not(IsEmpty())));
        EXPECT_THAT(frames, Contains(HasSubstr("TestBody"))) << "the test's own frame is named";
        EXPECT_THAT(frames[0], Not(HasSubstr("StackTrace")));
        EXPECT_THAT(frames[0], Not(HasSubstr("Log::")));
    }
    EXPECT_TRUE(
        Json::Parse(Stored(OnlineLogger::Instance().GetCurrentLogsKey()))["data"][0]["keepSession"]
            .AsBool());
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(OnlineLoggerTest, OnlyAnErrorLineCarriesWhereItWasLogged) {
    StartLogging();
    Log::Error("broken");
    Log::Warning("odd");
    Log::Info("plain");

    std::vector<std::pair<std::string, bool>> kinds;
    for (const Json& record : StoredRecords()) {
        kinds.emplace_back(record["logType"].Value(), !record["stackTrace"].Value().empty());
    }
    EXPECT_THAT(kinds, ElementsAre(std::pair("error", true), std::pair("warning", false),
                                   std::pair("log", false)));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}
