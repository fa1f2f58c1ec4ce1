/*
 * Plays the consent screens, the placeholder ad and the rating pop-up as a player would: launch,
 * tap buttons by name, let time pass, then look at the stored choices, the reported events and
 * whether the game can be reached. The fixtures build on AdsTest and fill in its options before a
 * launch uses them. What a player chose is kept between launches within one test, so starting up a
 * second time stands for the same player coming back. Reading events, errors or warnings with a
 * Take call also empties them, so each check covers what happened since the last one.
 */
#include "ads/ads_test.h"
#include "ads/consent/gdpr_manager.h"
#include "ads/rating/rating_pop_up.h"
#include "core/storage/data_cache.h"
#include "kits/desktop/desktop_rating.h"
#include "support/recording_provider.h"

namespace {

using namespace testing;
using namespace Pelkor::Services::MetaGame::Rating;
using Pelkor::Services::DevTools::Cache::DataCache;
using Pelkor::Services::ExternalServices::GDPR::CONSENT_TARGET;
using Pelkor::Services::ExternalServices::GDPR::CONSENT_TYPE;
using Pelkor::Services::ExternalServices::GDPR::GDPRManager;

class ConsentTest : public AdsTest {
protected:
    // By default the player is in a country where consent is asked for. The first test overrides
    // this for each of its cases.
    ConsentTest() { options.device.country = "FR"; }

    // The stored text is compared as a whole, so the expectations also pin the order of the keys.
    // In it 1 stands for accepted and 2 for denied, and "null" means that nothing has been saved.
    static std::string Choices() {
        return DataCache::GetJSONObject(GDPRManager::CONSENT_CACHE_KEY).ToString();
    }

    void SpawnHome() {
        Spawn("{Canvas: {}, children: {Privacy: {from: ads/privacy_button}}}");
        PlayFrames();
    }
};

TEST_F(ConsentTest, OnlyThoseWhoMayBeInTheUnionAreAskedAndOfferedTheButton) {
    // RE is Réunion, which belongs to the Union under a country code of its own. A device that
    // reports no country is asked as well, so only a country known to be outside is let through.
    const std::vector<std::pair<std::optional<std::string>, bool>> cases{
        {"FR", true}, {"RE", true}, {std::nullopt, true}, {"US", false}};
    for (const auto& [country, isAsked] : cases) {
        options.device.country = country;
        // Start-up stays pending for as long as the question is unanswered, and the game is
        // covered for exactly that time.
        EXPECT_EQ(StartUp().IsPending(), isAsked);
        EXPECT_EQ(IsGameReachable(), !isAsked);
        Launch();
        SpawnHome();
        EXPECT_EQ(Offered("Privacy") != nullptr, isAsked);
    }
}

TEST_F(ConsentTest, AcceptingNeedsBothSwitchesAndIsAskedOnce) {
    const Promise<bool> started = StartUp();
    ASSERT_NE(Offered("AcceptAll"), nullptr);
    // The position is taken while the button is offered, so the tap below lands on the same spot
    // whatever the age switch has done to the button by then.
    const Vec2 accept = PointerDriver::CenterOf(*Offered("AcceptAll"));
    Tap("AgeSwitch");
    pointer.Tap(accept);
    // The age switch starts on. The first tap turns it off, and accepting then saves nothing; the
    // second tap turns it back on, and the same button works.
    EXPECT_EQ(Choices(), "null");
    Tap("AgeSwitch");
    Tap("AcceptAll");
    EXPECT_TRUE(started.Result());
    EXPECT_EQ(Choices(), R"({"COPPA":1,"ALREADY_READ":1,"ADS":1,"ANALYTICS":1})");

    // The saved answer settles the next start-up at once, and a player who accepted gets no
    // notice.
    EXPECT_TRUE(StartUp().Result());
    EXPECT_EQ(Offered("DismissNotice"), nullptr);
}

TEST_F(ConsentTest, WhoRefusesEverythingPlaysOnAndTheNoticeStaysDismissed) {
    const Promise<bool> started = StartUp();
    Tap("LearnMore");
    Tap("ChooseOrRefuse");
    // On the first ask the choices can't be closed without saving. The button to close them is
    // there only when they are reopened later, as the next test but one checks.
    EXPECT_EQ(Offered("CloseChoices"), nullptr);
    Tap("SaveChoices");
    Tap("LearnMore");
    Tap("KeepChoices");
    EXPECT_TRUE(started.Result());
    // Refusing ads and analytics gives 2 for both, while COPPA and ALREADY_READ are still stored
    // as accepted.
    EXPECT_EQ(Choices(), R"({"COPPA":1,"ALREADY_READ":1,"ADS":2,"ANALYTICS":2})");
    EXPECT_THAT(TakeEvents(), Contains(StartsWith("set consent gdpr ads=1, consent: DENIED")));
    // The notice is still on the screen here, and it must not cover the game.
    EXPECT_TRUE(IsGameReachable());
    Tap("DismissNotice");
    EXPECT_EQ(Offered("DismissNotice"), nullptr);

    EXPECT_TRUE(StartUp().Result());
    // Dismissing the notice holds for one launch only. At the next it is back, and it leaves by
    // itself within five seconds.
    EXPECT_NE(Offered("DismissNotice"), nullptr);
    PlaySeconds(5);
    EXPECT_EQ(Offered("DismissNotice"), nullptr);
}

TEST_F(ConsentTest, ReopenedChoicesStartFromWhatWasSaved) {
    StartUp();
    Tap("AcceptAll");
    StartUp();
    SpawnHome();
    Tap("Privacy");
    EXPECT_NE(Offered("CloseChoices"), nullptr);
    // One tap is enough to end at 2 because the switch starts from the saved 1. Had it started
    // off, the tap would have turned analytics on.
    Tap("AnalyticsSwitch");
    Tap("SaveChoices");
    EXPECT_EQ(Choices(), R"({"COPPA":1,"ALREADY_READ":1,"ADS":1,"ANALYTICS":2})");
}

TEST_F(ConsentTest, WithoutAPopupTheChainStillEnds) {
    // A configuration that names no pop-up must report an error but still resolve, or the game
    // would wait for an answer nobody can give.
    files["config/GDPR/GDPRConfig.yaml"] = "type: GDPRConfig";
    EXPECT_TRUE(StartUp().Result());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No GDPR popup selected in the GDPRConfig!")));
    EXPECT_TRUE(GDPRManager::Instance().IsGDPRNeeded());
}

TEST_F(ConsentTest, EachChoiceIsAnEventForAllButAmplitudeAndAPropertyForEveryone) {
    struct Case {
        CONSENT_TARGET target;
        CONSENT_TYPE choice;
        std::vector<std::string> events;
        std::vector<std::string> properties;
    };
    // The cases run in order within one launch and build on each other. Accepting ads a second
    // time changes nothing and reports nothing, so the denial that follows is occurrence 2 and not
    // 3.
    const std::vector<Case> cases{
        {CONSENT_TARGET::ANALYTICS,
         CONSENT_TYPE::DENIED,
         {"set consent gdpr analytics=1, consent: DENIED, occurence: 1"},
         {"gdpr consent ANALYTICS: DENIED"}},
        {CONSENT_TARGET::ADS,
         CONSENT_TYPE::ACCEPTED,
         {"set consent gdpr ads=1, consent: ACCEPTED, occurence: 1"},
         {"gdpr consent ADS: ACCEPTED"}},
        {CONSENT_TARGET::COPPA,
         CONSENT_TYPE::DENIED,
         {"set consent gdpr coppa=1, consent: DENIED, occurence: 1"},
         {"gdpr consent COPPA: DENIED"}},
        {CONSENT_TARGET::ALREADY_READ,
         CONSENT_TYPE::ACCEPTED,
         {"set consent gdpr already read=1, consent: ACCEPTED, occurence: 1"},
         {"gdpr consent ALREADY_READ: ACCEPTED"}},
        {CONSENT_TARGET::ADS, CONSENT_TYPE::ACCEPTED, {}, {}},
        {CONSENT_TARGET::ADS,
         CONSENT_TYPE::DENIED,
         {"set consent gdpr ads=1, consent: DENIED, occurence: 2"},
         {"gdpr consent ADS: DENIED"}},
    };
    const auto recording = std::make_shared<Recording>();
    options.modules.emplace_back(RecordInto(recording));
    // The recording is emptied after the launch, so the checks see only what the consent changes
    // cause.
    LaunchAnalytics();
    *recording = {};
    for (const Case& each : cases) {
        GDPRManager::Instance().OnUserConsentChanged(each.target, each.choice);
        EXPECT_THAT(TakeEvents(), ElementsAreArray(each.events));
        EXPECT_THAT(std::exchange(recording->properties, {}), ElementsAreArray(each.properties));
    }
    // The recording provider was given each property above but none of the events.
    EXPECT_THAT(recording->events, IsEmpty());
}

using PlaceholderAdTest = AdsTest;

TEST_F(PlaceholderAdTest, OnlyAnAdWatchedToItsEndIsRewarded) {
    StartUp();
    int rewards = 0;
    const auto offer = [&] {
        Facade().DisplayRewarded(
            "coins", [&] { ++rewards; }, true);
        // After 2.8 seconds the ad still covers the game, while one second more is enough for
        // CloseAd to be tapped.
        PlaySeconds(2.8);
        EXPECT_FALSE(IsGameReachable());
    };
    offer();
    Tap("LeaveAdEarly");
    // These five seconds would outlast the ad, so a reward that was merely late would show up
    // here.
    PlaySeconds(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_THAT(TakeEventNames(), Contains("skipped rewarded"));

    offer();
    PlaySeconds(1);
    Tap("CloseAd");
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(IsGameReachable());
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

struct RecordingRating : Kits::DesktopRating {
    void OpenAppRatingPage(const std::string& link) override { opened.push_back(link); }

    std::vector<std::string> opened;
};

class RatingTest : public AdsTest {
protected:
    RatingTest() {
        options.settings.links.storeHost = "store.example";
        // The kit is shared with the context of the launch, so the test can still read the links
        // after the pop-up has used it.
        options.modules.emplace_back([this] { Context::Current().Provide<Kits::RatingKit>(kit); });
    }

    Promise<MESSAGE_STATE> Ask() {
        Promise<MESSAGE_STATE> answer = RatingPopUp::ShowRatePopUp("Fun?", "Tell us", "chests");
        PlaySeconds(0.5);
        return answer;
    }

    // Begins with a launch of its own, because a second pop-up within one session is refused.
    void ExpectAnswer(const std::string& button, MESSAGE_STATE expected) {
        LaunchAnalytics();
        const Promise<MESSAGE_STATE> answer = Ask();
        Tap(button);
        EXPECT_EQ(answer.Result(), expected);
        EXPECT_TRUE(IsGameReachable());
    }

    std::shared_ptr<RecordingRating> kit = std::make_shared<RecordingRating>();
};

TEST_F(RatingTest, LaterAsksAgainAtTheNextLaunchAndDecliningNeverDoes) {
    ExpectAnswer("Later", MESSAGE_STATE::REMIND);
    EXPECT_EQ(AwaitError(Ask()), "Already shown in this session.");
    ExpectAnswer("RateNever", MESSAGE_STATE::DECLINED);

    LaunchAnalytics();
    // Declining is remembered in the same way as rating, and the next launch gives the same reason
    // for both.
    EXPECT_EQ(AwaitError(Ask()), "Already rated app.");
    EXPECT_THAT(TakeEventNames(), Contains("show popup").Times(3));
    EXPECT_THAT(kit->opened, IsEmpty());
}

TEST_F(RatingTest, RatingOpensTheStoresPage) {
    ExpectAnswer("RateApp", MESSAGE_STATE::RATED);
    EXPECT_THAT(kit->opened,
                ElementsAre("https://store.example/store/apps/details?id=com.pelkor.quillfen"));
    LaunchAnalytics();
    EXPECT_EQ(AwaitError(Ask()), "Already rated app.");
}

}  // namespace
