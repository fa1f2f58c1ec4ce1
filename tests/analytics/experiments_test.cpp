/*
 * Covers two decisions made about a player and then remembered: the group of an A/B test, and
 * whether the device is in the selected country. Each fixture has a helper that launches the game,
 * spawns the component from a snippet of YAML and returns the outcome as text. The store outlives
 * these launches, so calling a helper again asks what the same player gets next time. Groups come
 * from weights, from a saved choice or from the rules for old players and finished tests; the
 * location comes from the cache, the device's signals or a local server.
 */
#include "analytics/experiments/ab_testing.h"
#include "analytics/experiments/location_commands.h"
#include "analytics/experiments/system_language_extensions.h"
#include "engine/time.h"
#include "support/analytics_test.h"
#include "support/loopback_server.h"

namespace {

using namespace Pelkor::Services::ExternalServices::Analytics;
using namespace std::chrono_literals;
using namespace testing;

class ABTestingTest : public AnalyticsTest {
protected:
    /// Launches with the test "T", and gives the player's group, "none", or what was thrown.
    std::string GroupWith(const std::string& fields, int weightOfA = 1, int weightOfB = 3) {
        // The store is kept, so repeated calls within a test are later sessions of one player
        // unless Reinstall comes between them.
        LaunchAnalytics();
        Spawn(
            fmt::format("ABTesting: {{ABTestingConfigs: [{{ABTestName: T, groups: [{{groupName: A, "
                        "probability: "
                        "{}}}, {{groupName: B, probability: {}}}], {}}}]}}",
                        weightOfA, weightOfB, fields));
        // An exception is turned into its message, so a table of cases can compare groups and
        // errors alike.
        try {
            return ABTesting::Instance()->GetGroup("T").value_or("none");
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    // An empty store makes the next launch that of a new player.
    void Reinstall() { options.store = Platform::KeyValueStore::InMemory(); }
};

TEST_F(ABTestingTest, NewPlayersAreDrawnByWeight) {
    int inB = 0;
    // Each seed stands for another player. With weights of 1 and 3, B should get 75 in 100, and
    // since the seeds are fixed the result is the same on every run.
    for (options.seed = 0; options.seed < 100; ++options.seed) {
        Reinstall();
        inB += GroupWith("") == "B" ? 1 : 0;
    }
    EXPECT_NEAR(inB, 75, 12);
}

TEST_F(ABTestingTest, AGroupIsReportedOnceAndKeptUntilTheTestEnds) {
    EXPECT_EQ(GroupWith("", 0, 1), "B");
    // The weights would now give A, but the group that was saved goes first.
    EXPECT_EQ(GroupWith("", 1, 0), "B");
    EXPECT_EQ(GroupWith("finishedConfig: {isABTestFinished: true, keepTheirGroups: true}"), "B");
    // The index counts from one, so 1 is A. The group imposed here is also saved, which is why the
    // next call still returns A without any rule.
    EXPECT_EQ(GroupWith("finishedConfig: {isABTestFinished: true, indexKeepedGroup: 1}"), "A");
    EXPECT_EQ(GroupWith(""), "A");
    // A group that the test doesn't have is refused, and the player stays where they were.
    EXPECT_FALSE(ABTesting::Instance()->SetMyGroup("T", "C"));
    EXPECT_TRUE(ABTesting::Instance()->SetMyGroup("T", "B"));
    EXPECT_EQ(GroupWith(""), "B");
    // One event for all the launches above: neither keeping B nor coming back to it later reports
    // the group again.
    EXPECT_THAT(TakeEvents(), ElementsAre("ab t b=1, occurence: 1"));
}

TEST_F(ABTestingTest, AnOldPlayerWithoutAGroupGetsWhatTheRulesSay) {
    // With both weights at zero nothing can be drawn, so the result comes from the rules alone.
    // Index 0 means no group, and index 3 is one past the last: it throws when forced on an old
    // player, with the message counting from zero, but gives no group when the test is finished.
    // The case that assigns B comes last, since a saved group would answer for those after it.
    const std::pair<const char*, const char*> cases[] = {
        {"", "You need to add groups in your AB test : T"},
        {"forceGroupToOldUser: true, indexOldUserGroup: 0", "none"},
        {"forceGroupToOldUser: true, indexOldUserGroup: 3",
         "Group index 2 does not exist in AB test T"},
        {"finishedConfig: {isABTestFinished: true, keepTheirGroups: true}", "none"},
        {"finishedConfig: {isABTestFinished: true, indexKeepedGroup: 3}", "none"},
        {"forceGroupToOldUser: true, indexOldUserGroup: 2", "B"},
    };
    for (const auto& [fields, expected] : cases) {
        EXPECT_EQ(GroupWith(fields, 0, 0), expected) << fields;
    }
}

TEST_F(ABTestingTest, TheShippedTestSurvivesItsSceneBeingLoadedAgain) {
    files["scenes/again.yaml"] = "{type: Scene, children: {Tests: {from: templates/experiments}}}";
    LaunchAnalytics();
    std::set<std::string> groups;
    for (int load = 0; load < 3; ++load) {
        Engine::Scenes::Load("again");
        PlayFrames(2);
        // value() throws if a reload left the player without a group, and the set must end up with
        // a single name, so all three loads have to agree.
        groups.insert(ABTesting::Instance()->GetGroup("Controls").value());
    }
    EXPECT_THAT(groups, ElementsAre(AnyOf("Pull", "Push")));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST(NamesTest, GroupsAreLetteredAndLanguagesHaveLocaleCodes) {
    // Indexes below zero are treated as 0, and those past the 26 letters share one name.
    EXPECT_EQ(ABTestingConfig::Group(-3, 1).groupName, "A");
    EXPECT_EQ(ABTestingConfig::Group(25, 1).groupName, "Z");
    EXPECT_EQ(ABTestingConfig::Group(26, 1).groupName, "OTHER");
    EXPECT_EQ(SystemLanguageExtensions::ToCountryCode("SerboCroatian"), "sr-RS");
    EXPECT_EQ(SystemLanguageExtensions::ToCountryCode("ChineseSimplified"), "zz-US");
}

class LocationTest : public AnalyticsTest {
protected:
    LocationTest() {
        // With this offset the device's signals don't settle the matter, so by default a decision
        // needs the server. Tests that want a local decision change it before they launch.
        options.device.utcOffset = 8h;
        options.settings.geolocation.url = server.Url();
    }

    /// Launches, and gives the decision and whether it is cached.
    std::string Decide(const std::string& fields = "maxNetworkTimeout: 60") {
        Launch();
        Spawn("LocationManager: {" + fields + "}");
        // The answer comes over a real socket, so this waits in real time and the test clock
        // stands still.
        AwaitInRealTime([] { return LocationManager::Instance()->Init(); });
        return std::string(LocationManager::Instance()->IsMatching() ? "yes" : "no") +
               (options.store->Has(LocationManager::LocationMatchesKey) ? ", cached" : "");
    }

    LoopbackServer server;
};

TEST_F(LocationTest, LocalSignalsDecideWithoutTheNetworkAndForAWeek) {
    options.device.utcOffset = 1h;
    EXPECT_EQ(Decide(), "no, cached");
    // These signals would give a yes, but the cached no still holds.
    options.device.utcOffset = -5h;
    options.device.language = "ChineseTraditional";
    EXPECT_EQ(Decide("country: {timeZones: [-5]}"), "no, cached");
    // A week has 168 hours, so one hour more makes the cached decision expire, and the new signals
    // count.
    clock->Advance(169 * 3600);
    EXPECT_EQ(Decide("country: {timeZones: [-5]}"), "yes, cached");
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(LocationTest, TheServiceDecidesWhenTheSignalsDisagree) {
    for (const auto& [body, expected] : {std::pair{R"({"countryCode":"CN"})", "yes, cached"},
                                         {R"({"countryCode":"SG"})", "no, cached"},
                                         {"", "no, cached"}}) {
        server.On("/json/", Reply{.body = body});
        EXPECT_EQ(Decide(), expected);
        // Afterwards the cached decision no longer answers, so the next round has to ask the
        // server again.
        LocationChangerConsoleCommand().Execute();
    }
    // The two readable answers take one request each. The empty one is asked for six times before
    // it is settled as a no.
    EXPECT_THAT(server.Requests(), SizeIs(1 + 1 + 6));
}

TEST_F(LocationTest, ASilentOrUnsetServiceMeansYesForThisLaunchAlone) {
    // The server accepts the request and never replies, so only the timeout ends the wait. The yes
    // that follows is not cached, which leaves the next launch free to ask again.
    server.On("/json/", Reply{.delivery = Reply::Delivery::Never});
    EXPECT_EQ(Decide("maxNetworkTimeout: 0.1"), "yes");
    options.settings.geolocation.url = "";
    EXPECT_EQ(Decide(), "yes");
    // No frame has been played, so the decision can't depend on the game loop running.
    EXPECT_EQ(Engine::Time::FrameCount(), 0);

    LocationChangerFakeConsoleCommand set;
    set.SetInSelectedCountry = false;
    set.Execute();
    // Far beyond the week after which an ordinary decision expires: one set by the command stays.
    clock->Advance(1000 * 3600);
    EXPECT_EQ(Decide(), "no, cached");
}

}  // namespace
