/*
 * Checks how values travel between DataSave or DataCache, the key-value store and a back end.
 * Launching again within a test stands for a restart over the same store, so what is read
 * afterwards had to be stored. DataSave keeps its values under keys with the prefix user_data_,
 * and key_for_keys lists the keys that a logout removes.
 */
#include <csignal>
#include <thread>

#include "core/records/json_object_class.h"
#include "core/storage/data_cache.h"
#include "core/storage/data_save.h"
#include "core/storage/user_data_infos.h"
#include "support/kit_test.h"

using namespace Pelkor::Services::CustomUserData;
using namespace Pelkor::Services::DevTools::Cache;
using Pelkor::Libs::JSON::JSONObjectClass;
using Pelkor::Services::DevTools::Request::BackEnd;
using Pelkor::Services::MetaGame::UserDataInfos::UserDataInfos;
using Pelkor::Services::Tessary::ENVIRONMENT;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

namespace {

class StorageTest : public KitTest {
protected:
    StorageTest() { Launch(); }
};

std::shared_ptr<JSONObjectClass> RecordOf(const std::string& text) {
    auto record = std::make_shared<JSONObjectClass>();
    record->Init(Json::Parse(text));
    return record;
}

// Keeps the text of each request and answers at once: a push is refused, a pull brings a list
// under the key IDS.
struct RecordingBackEnd final : BackEnd {
    Answer PushSave(const std::string& /*route*/, const Json& body) override {
        bodies.push_back(body.ToString());
        return Answer::Rejected("refused");
    }

    Answer PullSave(const std::string& /*route*/, const Json& parameters) override {
        bodies.push_back(parameters.ToString());
        return Answer::Resolved(RecordOf(R"({"data":{"custom_user_data":{"IDS":[1,2]}}})"));
    }

    std::vector<std::string> bodies;
};

}  // namespace

TEST_F(StorageTest, ASavedValueSurvivesAKillInItsStoredForm) {
    // Runs in the child process of EXPECT_EXIT. SIGKILL cannot be caught, so no destructor or exit
    // handler gets to flush anything: what the parent finds on reopening the store was written
    // before the signal.
    const auto saveAndDie = [&] {
        options.store = Platform::KeyValueStore::Open(dataFolder.Path());
        Launch();
        DataSave::Set("PLAYER_LEVEL", 2);
        raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");

    options.store = Platform::KeyValueStore::Open(dataFolder.Path());
    Launch();
    // The value is held as JSON text inside the record, hence the quotes around 2. A value saved
    // without a lifetime gets -1.
    EXPECT_EQ(Stored("user_data_PLAYER_LEVEL"),
              R"({"data":[{"value":"2"}],"lifetime":-1,"date":1735689600000})");
    EXPECT_EQ(Stored("key_for_keys"), R"(["user_data_PLAYER_LEVEL"])");
    EXPECT_EQ(DataSave::Get("PLAYER_LEVEL", 1), 2);

    DataSave::Set("SKIN_3_UNLOCKED", true);
    EXPECT_THAT(Stored("data_save_key"), StartsWith(R"({"data":["SKIN_3_UNLOCKED"],)"));
}

TEST_F(StorageTest, ADamagedRecordGivesTheDefaultAndSparesTheOthers) {
    DataSave::Set("OTHER", 5);
    // Each text stands in for both the record and the key index, next to the number of errors
    // expected. An empty text and an empty object pass as no record, without an error. The last
    // two hold sound records whose value does not fit an int, by type or by range.
    const std::vector<std::pair<std::string, std::size_t>> errorsByText = {
        {"", 0},
        {"{}", 0},
        {R"({"data":[{"val)", 1},
        {"[1]", 1},
        {R"({"data":[{"value":"\"two\""}],"lifetime":-1})", 1},
        {R"({"data":[{"value":"99999999999"}],"lifetime":-1})", 1},
    };
    for (const auto& [text, errors] : errorsByText) {
        options.store->SetText("user_data_LEVEL", text);
        options.store->SetText("key_for_keys", text);
        Launch();
        EXPECT_EQ(DataSave::Get("LEVEL", 1), 1) << text;
        // The second read must give the default again without a second error, as the count below
        // covers both reads.
        EXPECT_EQ(DataSave::Get("LEVEL", 1), 1) << text;
        // Needs no key index, which is damaged at this point too.
        EXPECT_EQ(DataSave::Get<int>("OTHER"), 5);
        EXPECT_THAT(TakeErrors(), SizeIs(errors)) << text;
    }
}

TEST_F(StorageTest, ARecordThatIsNoJsonLeavesTheStoreAndTheKeyIndex) {
    DataCache::CacheValue("kept", 1);
    DataCache::CacheValue("broken", 2);
    options.store->SetText("broken", "{\"data\":[{\"val");
    Launch();
    // One read of the broken text gives null, logs one error and drops the key from the store as
    // well as from the index, so later launches do not meet it again.
    EXPECT_TRUE(DataCache::GetValue("broken").IsNull());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[vantle]: Error : ")));
    EXPECT_EQ(Stored("broken"), "absent");
    EXPECT_EQ(Stored("key_for_keys"), R"(["kept"])");
    EXPECT_EQ(DataCache::GetValue("kept").AsInt(), 1);
}

TEST_F(StorageTest, AMissingKeyAndAStoredNullThrow) {
    DataSave::Set("GONE", 1);
    DataSave::Clear("GONE");
    EXPECT_EQ(DataSave::Get("GONE", 9), 9);
    EXPECT_THAT([] { DataSave::Get<int>("GONE"); },
                testing::ThrowsMessage<UndefinedKeyException>(testing::EndsWith("→ GONE")));

    // A stored null differs from a missing key: the key is there, so the default of 1 is not used
    // and the read throws.
    DataSave::Set("NOTHING", Json());
    EXPECT_THROW(DataSave::Get("NOTHING", 1), UndefinedKeyException);
}

TEST_F(StorageTest, ValuesArePushedAtEveryTenthWriteOrAfterThirtySecondsAndCanBePulled) {
    const auto backEnd = std::make_shared<RecordingBackEnd>();
    runtime->Provide<BackEnd>(backEnd);
    // The tenth write pushes 10. The eleventh is only the first of the next ten and stays unsent
    // until 30 seconds have passed, when the write of 12 pushes the newest value. The refused
    // first push is not repeated in between.
    for (int i = 1; i <= 11; ++i) {
        DataSave::Set("N", i);
    }
    clock->Advance(30);
    DataSave::Set("N", 12);
    Await(DataSave::Pull());
    EXPECT_THAT(backEnd->bodies,
                ElementsAre(R"({"custom_user_data":{"N":"10"}})",
                            R"({"custom_user_data":{"N":"12"}})", R"({"containers_id":["N"]})"));
    // After a restart the pulled list can come only from the store, so a pull has to save what it
    // receives.
    Launch();
    EXPECT_THAT(DataSave::Get<std::vector<std::int64_t>>("IDS"), ElementsAre(1, 2));
}

TEST_F(StorageTest, ARecordExpiresButStaysStored) {
    DataCache::CacheValue("match", true, {.time = 3, .timeUnit = TIME_UNIT::Hours});
    // Three hours are 10800 seconds: at 10799 the record still counts, at 10800 the default takes
    // its place. The store keeps the lifetime in milliseconds, 10800000, and the expired record
    // stays there.
    clock->Advance(3 * 3600 - 1);
    EXPECT_TRUE(DataCache::GetValue("match").AsBool());
    clock->Advance(1);
    EXPECT_EQ(DataCache::GetValue("match", "expired").Value(), "expired");
    EXPECT_THAT(Stored("match"), testing::HasSubstr(R"("lifetime":10800000,)"));
}

TEST_F(StorageTest, ALogoutRemovesOnlyTheListedKeysAndOtherEnvironmentsArePrefixed) {
    DataCache::CacheValue("session", 1);
    DataCache::CacheValue("session", 2);
    DataCache::CacheValue("consent", 1, {.keepOnLogout = true});
    DataCache::CacheValue("SYMBOLS", 1, {.keepOnLogout = true, .environment = ENVIRONMENT::LOCAL});
    DataCache::CacheValue("draft", 1, {.keepOnLogout = true, .environment = ENVIRONMENT::LOCAL});
    // Writing session twice lists it once. The keys kept on logout never enter this index, and
    // that is what saves them from RemoveAll below.
    EXPECT_EQ(Stored("key_for_keys"), R"(["session"])");

    Launch();
    DataCache::RemoveAll();
    EXPECT_THAT(options.store->Keys(),
                ElementsAre("LOCAL_draft", "SYMBOLS", "consent", "key_for_keys"));
}

TEST_F(StorageTest, TypedReadsShareTheirRecordsWhilePlainOnesGetCopies) {
    DataCache::CacheOne("one", RecordOf(R"({"a":1})"));
    Launch();
    const auto record = DataCache::GetOne<JSONObjectClass>("one");
    EXPECT_EQ(DataCache::GetOne<JSONObjectClass>("one"), record);

    // The typed read hands out the cached object itself, so this change shows in the next read.
    // GetJSONArray gives a copy, so what is added to it is lost.
    record->Data.Set("a", 2);
    DataCache::GetJSONArray("one").Add("lost");
    EXPECT_EQ(DataCache::GetJSONArray("one").ToString(), R"([{"a":2}])");
}

TEST_F(StorageTest, WritesFromOtherThreadsReachTheStoreInTheNextFrame) {
    std::vector<std::jthread> threads;
    for (const std::string key : {"a", "b", "c"}) {
        threads.emplace_back([key] {
            for (int i = 0; i < 50; ++i) {
                DataCache::CacheValue(key, i);
                // Reads a key that another thread may be writing at that moment.
                DataCache::GetValue("a");
            }
        });
    }
    DataCache::CacheValue("main", 1);
    // Destroying a jthread joins it, so from here on all the writes are made, yet no frame has
    // played to carry them to the store.
    threads.clear();
    DataCache::RemoveOne("a");  // only in memory, so this removes nothing
    EXPECT_EQ(Stored("a"), "absent");

    PlayFrames();
    EXPECT_THAT(Stored("a"), StartsWith(R"({"data":[{"value":49}])"));
    // Only the count is checked, because the order of a, b and c depends on how the threads ran.
    EXPECT_EQ(Json::Parse(Stored("key_for_keys")).Count(), 4U);
}

TEST_F(StorageTest, TheFirstVersionPlayedIsRecordedOnce) {
    EXPECT_TRUE(UserDataInfos::Instance().IsFirstSession());
    // With another version at the second launch, a record written at each start would read 9.9.9.
    options.device.version = "9.9.9";
    Launch();
    EXPECT_FALSE(UserDataInfos::Instance().IsFirstSession());
    EXPECT_EQ(DataCache::GetValue("FIRST_VERSION_PLAYED_BY_USER").Value(), "0.0.0");
}
