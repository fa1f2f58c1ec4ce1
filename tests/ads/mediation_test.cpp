/*
 * Plays the ads layer from start-up to rewards, interstitials and banners against a scripted
 * mediation kit that records calls and stays silent until a test raises a callback. Fixtures
 * prepare modules and configuration files before the launch; the tests then raise callbacks, let
 * time pass and compare calls, events and errors. The Take methods empty what they return, so each
 * expectation sees only what came since the last take. One fixture runs without a bridge, and
 * another also records the classified events.
 */
#include "ads/ads_test.h"
#include "ads/consent/gdpr_config.h"
#include "ads/mechanisms/ads_config_provider.h"
#include "ads/mechanisms/ads_events.h"
#include "ads/providers/applovin_max_config.h"
#include "core/storage/data_cache.h"
#include "kits/mediation_kit.h"
#include "support/recording_provider.h"

namespace {

using namespace testing;
using Pelkor::Services::DevTools::Cache::DataCache;
using Pelkor::Services::ExternalServices::Ads::AdsEvents;
using Pelkor::Services::Monetization::AdType::AD_TYPE;

/// Records what it is asked, and answers only when the test raises a callback.
struct ScriptedMediation : Kits::MediationKit {
    void Start(const std::string& /*sdkKey*/) override { calls.emplace_back("start"); }
    void SetAgeRestricted(bool is) override { calls.push_back(fmt::format("restricted {}", is)); }
    void SetUserConsent(bool has) override { calls.push_back(fmt::format("consent {}", has)); }
    void ShowDebugger() override { calls.emplace_back("debugger"); }
    void Load(Format, const std::string& unit) override { calls.push_back("load " + unit); }
    // One flag serves every format and unit. Clearing it after a loaded callback plays an ad that
    // has loaded but can no longer be shown.
    bool IsReady(Format, const std::string& /*unit*/) const override { return isReady; }
    void Show(Format, const std::string& unit) override { calls.push_back("show " + unit); }
    // The place is recorded as its number, hence entries such as "create B 7".
    void CreateBanner(const std::string& unit, BannerPlace place) override {
        calls.push_back(fmt::format("create {} {}", unit, static_cast<int>(place)));
    }
    void ShowBanner(const std::string& unit) override { calls.push_back("show " + unit); }
    void HideBanner(const std::string& unit) override { calls.push_back("hide " + unit); }

    std::vector<std::string> calls;
    bool isReady = true;
};

class MediationTest : public AdsTest {
protected:
    MediationTest() {
        // The kit is made when the module runs, not when the fixture is built, so a test may touch
        // it only after StartUp.
        options.modules.emplace_back([this] {
            kit = std::make_shared<ScriptedMediation>();
            Context::Current().Provide<Kits::MediationKit>(kit);
        });
        // These one-letter units come back in the recorded calls: "load R" is the rewarded video,
        // "load I" the interstitial.
        files["config/Ads/ApplovinMAXConfig.yaml"] =
            "{type: ApplovinMAXConfig, androidRewardedVideoId: R, androidInterstitialVideoId: I,"
            " androidBannerId: B}";
    }

    /// Leaves both preloads unanswered.
    void StartKit() {
        // The two loads of the start-up stay in flight, so the first loaded or failedToLoad that a
        // test raises answers one of them. The takes at the end let the test begin with empty
        // records.
        StartUp();
        kit->started.Raise({});
        TakeEvents();
        TakeCalls();
    }

    Promise<bool> Offer(bool loadingScreen = true) {
        return Facade().DisplayRewarded(
            "coins", [this] { ++rewards; }, loadingScreen);
    }

    std::vector<std::string> TakeCalls() { return std::exchange(kit->calls, {}); }

    std::shared_ptr<ScriptedMediation> kit;
    int rewards = 0;
};

TEST_F(MediationTest, RequestsAreRefusedUntilTheKitStartsAndConsentFollowsThePreloads) {
    const Promise<bool> started = StartUp();
    EXPECT_TRUE(started.IsPending());
    // The kit has not reported its start yet, so the offer is rejected rather than resolved with
    // false.
    EXPECT_EQ(AwaitError(Offer()), "Pelkor.Services.Monetization.Ads.AdsManagerNot initialized");

    // The default payload leads to a "consent true" call; the test that raises consentApplies =
    // false sees no consent call at all.
    kit->started.Raise({});
    EXPECT_TRUE(started.Result());
    // A second Init after the chain has ended resolves without another start: the calls below
    // contain "start" once.
    EXPECT_TRUE(Facade().Init().Result());
    EXPECT_THAT(TakeCalls(),
                ElementsAre("start", "load I", "load R", "restricted false", "consent true"));
    EXPECT_THROW(MonetizationManager(), std::logic_error);
}

TEST_F(MediationTest, AMissingIdentifierFailsTheAdsAloneAndEndsTheChain) {
    // Replaces the configuration with one that lacks adMobAndroidId. It has to happen before
    // StartUp, which launches the runtime.
    files["config/Ads/AdsConfig.yaml"] = "type: AdsConfigProvider";
    // No started callback is raised: the chain ends by itself with false, while the consent part
    // still counts as initialised.
    EXPECT_FALSE(StartUp().Result());
    EXPECT_TRUE(Facade().IsGdprCorrectlyInit());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fail to Init : ADS CONFIG : NO ADMOB ID")));
    EXPECT_THAT(AwaitError(Offer()), EndsWith("AdsManagerDidn't initialized correctly"));
}

TEST_F(MediationTest, TheChainWaitsForAnAwaitedPreloadEvenOneThatFails) {
    // Interstitials are not preloaded, so "load I" is missing from the calls below, and the
    // rewarded load has to be answered before the chain may end.
    files["config/Ads/AdsConfig.yaml"] =
        "{type: AdsConfigProvider, adMobAndroidId: a, interstitialPreloadingType: NO_PRELOADING,"
        " rewardedPreloadingType: PRELOADING_AND_WAITING}";
    const Promise<bool> started = StartUp();
    kit->started.Raise({.consentApplies = false});
    EXPECT_TRUE(started.IsPending());
    EXPECT_THAT(TakeCalls(), ElementsAre("start", "load R", "restricted false"));
    // A failed load ends the wait as well, and the chain still succeeds.
    kit->rewarded.failedToLoad.Raise("R", 204);
    EXPECT_TRUE(started.Result());
}

TEST_F(MediationTest, TheRewardIsGivenOnceAtTheSecondOfCloseAndRewardInEitherOrder) {
    StartKit();
    // The first round raises the reward and then the close, the second the other way round.
    for (const bool closesFirst : {false, true}) {
        rewards = 0;
        kit->rewarded.loaded.Raise("R");
        const Promise<bool> shown = Offer();
        (closesFirst ? kit->rewarded.hidden : kit->rewardReceived).Raise("R");
        PlaySeconds(1);
        // One of the two callbacks alone pays nothing, even after a second.
        EXPECT_EQ(rewards, 0);
        (closesFirst ? kit->rewardReceived : kit->rewarded.hidden).Raise("R");
        // A repeated reward callback must not pay again, so the count stays at 1.
        kit->rewardReceived.Raise("R");
        // Leaves time for a late "skipped rewarded" event, which must not follow a reward.
        PlaySeconds(6);
        EXPECT_EQ(rewards, 1);
        EXPECT_TRUE(shown.Result());
        EXPECT_THAT(TakeEventNames(),
                    AllOf(Contains("success display rewarded"), Not(Contains("skipped rewarded"))));
    }
}

TEST_F(MediationTest, AnAdThatTheKitCannotShowFailsAndTheNextIsLoaded) {
    StartKit();
    kit->rewarded.loaded.Raise("R");
    // The ad has reported itself loaded, but the kit now denies being ready, so the offer ends
    // with false.
    kit->isReady = false;
    EXPECT_FALSE(Offer().Result());
    PlaySeconds(6);
    EXPECT_THAT(TakeEvents(),
                AllOf(Contains(HasSubstr("R => No ready")), Not(Contains(HasSubstr("skipped")))));
    // No "show R" is among the calls; the only one is the load of a replacement.
    EXPECT_THAT(TakeCalls(), ElementsAre("load R"));
}

TEST_F(MediationTest, AnAdThatLoadsAfterNoFillIsKeptForTheNextRequest) {
    StartKit();
    const Promise<bool> shown = Offer();
    // The loading screen still covers the game after 1.9 seconds and is gone by 2.1, when the
    // offer resolves with false.
    PlaySeconds(1.9);
    EXPECT_FALSE(IsGameReachable());
    PlaySeconds(0.2);
    EXPECT_FALSE(shown.Result());
    EXPECT_TRUE(IsGameReachable());
    EXPECT_THAT(TakeEventNames(), ElementsAre("button clicked rewarded", "no fill rewarded"));

    // This answers the load from the start-up, after the offer has given up. The ad is not shown
    // unasked; the next offer shows it without another load.
    kit->rewarded.loaded.Raise("R");
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Offer();
    EXPECT_THAT(TakeCalls(), ElementsAre("show R"));
}

TEST_F(MediationTest, AnAdThatLoadsBehindTheLoadingScreenIsShownOnce) {
    StartKit();
    // Without the loading screen there is nothing to wait behind, so the offer fails at once while
    // the ad is still loading.
    EXPECT_FALSE(Offer(false).Result());
    Offer();
    // Three seconds outlast the wait of the offer before, so only the two offers made next are
    // still waiting when the ad loads.
    PlaySeconds(3);
    const Promise<bool> shown = Offer();
    Offer();
    PlaySeconds(1);
    kit->rewarded.loaded.Raise("R");
    PlaySeconds(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("show R"));
    // The kit has raised neither a close nor a reward, so the display is still under way.
    EXPECT_TRUE(shown.IsPending());
}

TEST_F(MediationTest, ALoadIsTriedSixTimesAndASilentOneIsReportedOnce) {
    StartKit();
    // The start-up load is the first try and these five waits, each double the one before, lead to
    // the other five. For the 0.5 second wait, nothing may be loaded by 0.4 seconds, and the load
    // must be there by 0.6.
    for (const double wait : {0.5, 1.0, 2.0, 4.0, 8.0}) {
        kit->rewarded.failedToLoad.Raise("R", -1001);
        PlaySeconds(wait - 0.1);
        EXPECT_THAT(TakeCalls(), IsEmpty());
        PlaySeconds(0.2);
        EXPECT_THAT(TakeCalls(), ElementsAre("load R"));
    }
    EXPECT_THAT(TakeEventNames(), AllOf(SizeIs(5), Each("retry load rewarded")));
    // The sixth failure uses up the tries: no load follows in 70 seconds, and the failure is
    // reported instead of a retry.
    kit->rewarded.failedToLoad.Raise("R", -1001);
    PlaySeconds(70);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // The interstitial load from the start-up was never answered. Its timeout appears once here,
    // and was not yet among the events taken before the last failure.
    EXPECT_THAT(TakeEvents(),
                ElementsAre(AllOf(StartsWith("failed load rewarded"), HasSubstr("R => -1001")),
                            StartsWith("timeout load interstitial")));
}

TEST_F(MediationTest, InterstitialsLeaveTheFirstMinutesAloneAndKeepTheirDistance) {
    StartKit();
    // The first round measures from the start, the second from the interstitial just shown. In
    // both, 170 seconds are too few and 181 are enough.
    for (int round = 0; round < 2; ++round) {
        kit->interstitial.loaded.Raise("I");
        // Drops the events of the load, so that the check below proves that a refused interstitial
        // reports nothing.
        TakeEvents();
        clock->Advance(170);
        EXPECT_FALSE(Facade().DisplayInterstitial("end game", true, true).Result());
        EXPECT_THAT(TakeEvents(), IsEmpty());
        clock->Advance(11);
        const Promise<bool> shown = Facade().DisplayInterstitial("end game", true, true);
        kit->interstitial.hidden.Raise("I");
        EXPECT_TRUE(shown.Result());
    }
}

TEST_F(MediationTest, AHiddenBannerComesBackAndItsCountOutlastsARestart) {
    // The second pass launches again within the same test, so only what was stored can carry over.
    for (int launch = 0; launch < 2; ++launch) {
        StartKit();
        // Nothing has been displayed since this launch, so there is no banner to bring back.
        EXPECT_FALSE(Facade().ReDisplayBanner().Result());
        const Promise<bool> shown = Facade().DisplayBanner();
        kit->banner.loaded.Raise("B");
        Facade().HideBanner();
        kit->banner.hidden.Raise("B");
        // Hiding the banner resolves its display with false, although it had loaded.
        EXPECT_FALSE(shown.Result());
        EXPECT_FALSE(Facade().IsDisplayingBanner());
        Facade().ReDisplayBanner();
        // Bringing the banner back shows the existing one; "create" is called once per launch.
        EXPECT_THAT(TakeCalls(), ElementsAre("create B 7", "show B", "hide B", "show B"));
    }
    // Each launch shows the banner twice but adds one to the count, so two launches leave 2, not
    // 4.
    EXPECT_EQ(DataCache::GetJSONObject(AdsEvents::CACHE_KEY).ToString(),
              R"({"REWARDED count":0,"INTERSTITIAL count":0,"BANNER count":2})");
}

TEST_F(MediationTest, ALockedButtonOpensWhenTheNextAdHasLoaded) {
    StartKit();
    auto& button = *Spawn("{Button: {}, RewardedButtonLock: {}}").GetComponent<Engine::Button>();
    // The click finds no loaded ad, and the failure raised next answers the load from the
    // start-up, so the button stays locked until a later load succeeds.
    button.onClick.Invoke();
    kit->rewarded.failedToLoad.Raise("R", 204);
    EXPECT_FALSE(button.interactable);
    kit->rewarded.loaded.Raise("R");
    EXPECT_TRUE(button.interactable);
}

/// A build that brought the ads layer's configurations but no mediation bridge.
class BridgelessTest : public AdsTest {
protected:
    BridgelessTest() {
        // Replaces the last module, which the AdsTest constructor has just added. Only the
        // configurations are registered, so the layer finds no bridge.
        options.modules.back() = [] {
            using namespace Pelkor::Services;
            Reflection::Register<Monetization::Ads::AdsConfigProvider,
                                 Monetization::Ads::ApplovinMAXConfig,
                                 ExternalServices::GDPR::GDPRConfig>();
        };
    }
};

TEST_F(BridgelessTest, WithoutABridgeTheAdsFailAndConsentStillStarts) {
    EXPECT_FALSE(StartUp().Result());
    EXPECT_TRUE(Facade().IsGdprCorrectlyInit());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[ads]: Fail to Init : YOU HAVE NO PROVIDER BRIDGE IMPORTED"));
}

/// Also hears what is sent to "Amplitude", the one provider besides the own analytics client to
/// which the ad events come classified.
class AdEventsTest : public MediationTest {
protected:
    // The recording is created by its member initialiser before this body runs, so the module
    // receives a live object.
    AdEventsTest() { options.modules.emplace_back(RecordInto(recording)); }

    std::vector<std::string> TakeClassifiedEvents() { return std::exchange(recording->events, {}); }

    std::shared_ptr<Recording> recording = std::make_shared<Recording>();
};

TEST_F(AdEventsTest, EachAdEventIsClassifiedForOneGroupOfProvidersAndPlainForTheOther) {
    struct Case {
        std::function<void()> report;
        std::string event;  ///< as the plain group gets it, but for its count
        std::string classification;
    };
    const std::vector<Case> cases{
        {[] {
             // The location argument wins over the extra parameter of the same name: the event
             // says "coins x10", not "shop".
             AdsEvents::ButtonClickedAd(AD_TYPE::REWARDED, "coins x10", {{"location", "shop"}});
         },
         "button clicked rewarded=1, location: coins x10",
         "ad event status: start, ad event action: button clicked, ad type: rewarded"},
        {[] { AdsEvents::NoFillAd(AD_TYPE::BANNER, ""); }, "no fill banner=1",
         "ad event status: missed, ad event action: no fill, ad type: banner"},
        {[] {
             // Response times are given in seconds and reported in whole milliseconds, cut off
             // rather than rounded: 1.2345 becomes 1234, and 2.9999 below becomes 2999.
             AdsEvents::SuccessLoadAd(AD_TYPE::INTERSTITIAL, 1.2345F, {{"tries", 2}});
         },
         "success load interstitial=1, response time: 1234, tries: 2",
         "ad event status: success, ad event action: load, ad type: interstitial"},
        {[] { AdsEvents::FailedLoadAd(AD_TYPE::REWARDED, "R => 204", 2.9999F); },
         "failed load rewarded=1, error: R => 204, response time: 2999",
         "ad event status: failed, ad event action: load, ad type: rewarded"},
        {[] { AdsEvents::RetryLoadAd(AD_TYPE::BANNER, 3); }, "retry load banner=1, index: 3",
         "ad event status: retry, ad event action: load, ad type: banner"},
        {[] { AdsEvents::SkippedAd(AD_TYPE::INTERSTITIAL, "end game"); },
         "skipped interstitial=1, location: end game",
         "ad event status: start, ad event action: skipped, ad type: interstitial"},
        {[] { AdsEvents::FailedDisplayAd(AD_TYPE::INTERSTITIAL, "I => No ready", "end game"); },
         "failed display interstitial=1, location: end game, error: I => No ready",
         "ad event status: failed, ad event action: display, ad type: interstitial"},
    };
    StartKit();
    // StartKit empties only the plain events, so the classified ones of the start-up are dropped
    // here.
    TakeClassifiedEvents();
    for (const Case& each : cases) {
        each.report();
        // Each group's send counts the event once.
        EXPECT_THAT(TakeClassifiedEvents(),
                    ElementsAre(each.event + ", " + each.classification + ", occurence: 1"));
        EXPECT_THAT(TakeEvents(), ElementsAre(each.event + ", occurence: 2"));
    }
}

TEST_F(AdEventsTest, ARewardTellsHowLongAfterTheCloseItCameAndCountsTheRewardedDisplays) {
    struct Case {
        bool closesFirst;
        std::string event;
    };
    // A reward that comes before the close has no delay to tell and reports -1; one that comes 1.5
    // seconds after it reports 1.5. The value after the event name counts the displays, 1 and then
    // 2.
    const std::vector<Case> cases{
        {false, "success display rewarded=1, location: coins, rewardedeventdelay: -1"},
        {true, "success display rewarded=2, location: coins, rewardedeventdelay: 1.5"}};
    StartKit();
    TakeClassifiedEvents();
    for (int count = 1; const Case& each : cases) {
        kit->rewarded.loaded.Raise("R");
        Offer();
        if (each.closesFirst) {
            kit->rewarded.hidden.Raise("R");
            PlaySeconds(1.5);
        }
        // Cleared just before the reward, so that the one property expected below can come only
        // from it.
        recording->properties.clear();
        kit->rewardReceived.Raise("R");
        EXPECT_THAT(recording->properties, ElementsAre(fmt::format("rewarded count: {}", count++)));
        EXPECT_THAT(
            TakeClassifiedEvents(),
            Contains(StartsWith(each.event + ", ad event status: success, "
                                             "ad event action: display, ad type: rewarded")));
        EXPECT_THAT(TakeEvents(), Contains(StartsWith(each.event + ", occurence:")));
        if (!each.closesFirst) {
            // Closes the ad whose reward came first, so that the next round can load and offer
            // another.
            kit->rewarded.hidden.Raise("R");
        }
    }
}

}  // namespace
