/*
 * Walks through the game's screens as a player would and checks what each shows and where it
 * leads. A typical test starts a run at a level, ends it with Win() or Die(), taps a button and
 * waits for the next run, reading widgets, coins and the current level on the way. The fixture's
 * options and game are shared state: progress lives in options.store, so a second Launch() on the
 * same store acts as a restart, while resetting the store begins afresh.
 */
#include "analytics/experiments/ab_testing.h"
#include "app/screens_test.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "game/economy/money_system.h"
#include "game/enemies/enemy.h"
#include "game/flow/homescreen.h"
#include "game/player/player.h"
#include "game/weapons/shooting_routine.h"
#include "platform/key_value_store.h"
#include "playtest/bot.h"

namespace {

using Trelvane::Ui::Homescreen;
using FlowTest = ScreensTest;

// Looks the component up on every call, so no reference is kept from one launch to the next. The
// result is dereferenced unchecked, so a scene that holds the component must be loaded.
Trelvane::Money::MoneySystem& Coins() {
    return *Engine::FindComponent<Trelvane::Money::MoneySystem>();
}

/// How many of the level's armed enemies are shooting, and how many there are.
std::pair<int, int> ShootingEnemies() {
    std::pair<int, int> counts;
    for (const Ref<Trelvane::BadGuys::Enemy>& enemy : Trelvane::BadGuys::Enemy::AllEnemy()) {
        // Enemies without a shooting routine are left out of both numbers, so equal counts mean
        // that all the armed ones are shooting.
        if (const auto* routine =
                enemy->Owner().GetComponent<Trelvane::BadGuys::ShootingRoutine>()) {
            counts.first += routine->shooting ? 1 : 0;
            ++counts.second;
        }
    }
    return counts;
}

Engine::Transform& MainCamera() {
    for (Engine::Camera* camera : Engine::FindComponents<Engine::Camera>()) {
        // The main camera is told apart by having no target; the first such camera found is taken.
        if (!camera->target) {
            return camera->GetTransform();
        }
    }
    throw std::logic_error("no main camera");
}

}  // namespace

TEST_F(FlowTest, TheSplashGivesWayToTheHomeScreenWithinASecond) {
    options.store = Platform::KeyValueStore::InMemory();
    game.emplace(options);
    // The clock is read before ReachHome(), so the whole way to the home screen counts.
    const double start = game->Seconds();
    game->ReachHome();
    EXPECT_LE(game->Seconds() - start, 1);
}

TEST_F(FlowTest, TheTutorialComesBeforeANewPlayersFirstRunAndNoTapOnItDashes) {
    Launch();
    EXPECT_EQ(TextOf("Home/Level"), "1 / 5");
    DoubleTap("Play", 0.2);
    game->PlaySeconds(1);
    EXPECT_FALSE(game->Flow().IsInRun());

    const Vec2 button = PointerDriver::CenterOf(AwaitButton("CloseTutorial"));
    // The drag crosses the button from 100 pixels right of its centre to 100 pixels left. Nothing
    // else is tapped before AwaitRun(), so this gesture must itself close the tutorial, yet not
    // carry over into the run as a dash.
    game->pointer.Drag(button + Vec2(100, 0), button - Vec2(100, 0));
    AwaitRun();
    EXPECT_EQ(game->Player().DashCount(), 0);
    EXPECT_THAT(Playtest::TappableButtons(), testing::IsEmpty());
}

TEST_F(FlowTest, TheMenuCountsTowardsTheNextBoss) {
    // A boss level already counts towards the boss after it: level 4 reads "4 / 5", but level 5
    // reads "5 / 10".
    for (const auto& [level, shown] : {std::pair(4, "4 / 5"), {5, "5 / 10"}, {6, "6 / 10"}}) {
        Launch(level);
        EXPECT_EQ(TextOf("Home/Level"), shown);
    }
}

TEST_F(FlowTest, TheTutorialShowsTheGestureOfThePlayersControls) {
    using Pelkor::Services::ExternalServices::Analytics::ABTesting;
    for (const std::string scheme : {"Push", "Pull"}) {
        // Without this reset the second pass would find the first one's progress, and a player who
        // has already seen the tutorial.
        options.store = nullptr;
        Launch();
        // The group is set after the launch but before Play, so the tutorial must follow the group
        // in force when it opens.
        ABTesting::Instance()->SetMyGroup("Controls", scheme);
        Tap("Play");
        AwaitButton("CloseTutorial");
        EXPECT_EQ(Widget("Card/Push").IsActive(), scheme == "Push");
        EXPECT_EQ(Widget("Card/Pull").IsActive(), scheme == "Pull");
    }
}

TEST_F(FlowTest, TheEndScreenCountsTheKeysOnTheWayToTheBoss) {
    // Each milestone: v passed, W won now, L lost now, . still to come.
    const struct {
        // Wins at 7, 8 and 9 bring the keys to 1, 2 and 3, and the win at 10 leaves them at 3. A
        // loss keeps those of the levels before it: losing at 9 shows 2, with "vvvL." for 6, 7 and
        // 8 passed, 9 lost and 10 to come.
        int level;
        bool wins;
        int keys;
        const char* offer;
        std::string_view milestones;
    } cases[] = {{6, true, 0, "MultiplyCoins", "W...."}, {7, true, 1, "GetKeys", "vW..."},
                 {9, true, 3, "GetKeys", "vvvW."},       {10, true, 3, "OpenChests", "vvvvW"},
                 {7, false, 0, "Skip", "vL..."},         {9, false, 2, "Skip", "vvvL."}};
    const std::map<char, std::string_view> states{
        {'v', "won"}, {'W', "win"}, {'L', "lose"}, {'.', "idle"}};
    for (const auto& [level, wins, keys, offer, milestones] : cases) {
        SCOPED_TRACE(level);
        StartRunAt(level);
        wins ? Win() : Die();
        AwaitButton(offer);
        game->PlaySeconds(1);
        EXPECT_EQ(KeysIn("EarnedKeys"), keys);
        if (level == 6 && wins) {
            EXPECT_EQ(TextOf("GoldReward/Amount"), "0");  // only the very first win pays
        }
        for (int i = 0; i < 5; ++i) {
            const std::string milestone = fmt::format("Level{}", i + 1);
            // All the cases lie between levels 6 and 10, so the five milestones carry the same
            // numbers throughout: Level1 shows 6 and Level5 shows 10.
            EXPECT_EQ(TextOf(milestone + "/Number"), std::to_string(6 + i));
            EXPECT_EQ(Ref(Widget(milestone).GetComponent<Engine::Animator>())->CurrentState().name,
                      states.at(milestones[i]))
                << milestone;
        }
        // After the win at 10 the chests are offered and Continue can't be tapped; after a loss it
        // can't be either.
        EXPECT_EQ(CanTap("Continue"), wins && level != 10);
        EXPECT_EQ(Widget("BossPreview/Poster").IsActiveInHierarchy(), wins && level == 9);
        EXPECT_EQ(Homescreen::CurrentLevel(), wins ? level + 1 : level);
    }
}

TEST_F(FlowTest, TheFirstOutcomeOfARunStandsWhateverFollowsIt) {
    for (const bool wins : {true, false}) {
        StartRunAt(3);
        const Trelvane::Player& player = game->Player();
        // The events are raised back to back with no frame played between them. The first alone
        // must settle the outcome, though a win and a death both follow it.
        wins ? player.playerWin.Raise() : player.playerDiesByBullet.Raise();
        player.playerWin.Raise();
        player.playerDiesByCloseAttack.Raise();
        game->PlaySeconds(1.5);
        EXPECT_EQ(Homescreen::CurrentLevel(), wins ? 4 : 3);
        EXPECT_EQ(Widget("Won").IsActive(), wins);
        EXPECT_EQ(Widget("Lost").IsActive(), !wins);
        // The line names the last stage cleared: 3 after winning level 3, but 2 after losing it.
        EXPECT_EQ(TextOf("Stage/Lines"), fmt::format("STAGE {}\r\nCLEAR!", wins ? 3 : 2));
    }
}

TEST_F(FlowTest, ADoubleTapContinuesOnceAndTheWinningsOutliveARestart) {
    // Each gap is the time between the two taps. If the second one counted as well, the level
    // number would pass 2 or the new run would begin with a dash.
    for (const double gap : {0.0, 0.1, 0.3}) {
        options.store = nullptr;
        StartRunAt(1);
        Win();
        EXPECT_EQ(TextOf("GoldReward/Amount"), "30");
        DoubleTap("Continue", gap);
        AwaitRun();
        EXPECT_EQ(TextOf("ThisLevel/Number"), "2");
        EXPECT_EQ(game->Player().DashCount(), 0);

        // The store is kept this time, so the purse and the level shown must come from what was
        // saved.
        Launch();
        EXPECT_EQ(TextOf("Purse/Amount"), "300");
        EXPECT_EQ(TextOf("Home/Level"), "2 / 5");
    }
}

TEST_F(FlowTest, ADeathIsBackInPlayWithinTwoSecondsAndOneTapWithoutItsCoins) {
    StartRunAt(6);
    Coins().AddPending(60);
    const double death = game->Seconds();
    Die();
    Tap("Retry");
    AwaitRun();
    EXPECT_LT(game->Seconds() - death, 2);
    // The sum must be zero, which rules out both coins still pending and coins quietly banked.
    EXPECT_EQ(Coins().PendingMoneyCount() + Coins().CurrentMoneyCount(), 0);
    EXPECT_EQ(Homescreen::CurrentLevel(), 6);
}

TEST_F(FlowTest, TheLoseScreenShowsThePendingCoinsThatTryingAgainThrowsAway) {
    for (const int pending : {0, 90}) {
        SCOPED_TRACE(pending);
        StartRunAt(6);
        Coins().AddPending(pending);
        Die();
        AwaitButton("Retry");
        // With nothing pending the label must be hidden altogether, not show a zero.
        EXPECT_EQ(Widget("LostCoins").IsActiveInHierarchy(), pending > 0);
        if (pending > 0) {
            EXPECT_EQ(TextOf("LostCoins"), "+90");
        }
        Tap("Retry");
        AwaitRun();
    }
}

TEST_F(FlowTest, AnOfferGivesItsRewardOnlyForAnAdWatchedToItsEnd) {
    StartRunAt(6);
    Coins().AddPending(60);
    Die();
    // An abandoned ad must change nothing and leave the offer open, since the same button is used
    // again right after.
    AbandonAd("Skip");
    EXPECT_EQ(Homescreen::CurrentLevel(), 6);
    WatchAd("Skip");
    AwaitRun();
    EXPECT_EQ(Homescreen::CurrentLevel(), 7);
    // Skipping the level keeps the 60 coins pending; they are neither lost nor banked.
    EXPECT_EQ(Coins().PendingMoneyCount(), 60);

    StartRunAt(11);
    Coins().AddPending(60);
    Win();
    AbandonAd("MultiplyCoins");
    EXPECT_EQ(Coins().CurrentMoneyCount(), 0);
    WatchAd("MultiplyCoins");
    AwaitRun();
    // The 60 pending coins are banked tenfold.
    EXPECT_EQ(Coins().CurrentMoneyCount(), 600);
}

TEST_F(FlowTest, ALaterRunWaitsForItsFirstPressUnderTheCameraOfTheFirst) {
    StartRunAt(2);
    const auto [awake, armed] = ShootingEnemies();
    // Without an armed enemy the comparison below would pass as 0 equal to 0.
    ASSERT_GT(armed, 0);
    EXPECT_EQ(awake, armed);
    game->PlaySeconds(1);
    const Vec3 view = MainCamera().Position();

    // The loss comes first and replays level 2; the win then leads on to level 3, where the camera
    // must still stand as it did in the first run.
    for (const bool wins : {false, true}) {
        wins ? Win() : Die();
        Tap(wins ? "Continue" : "Retry");
        AwaitRun();
        game->PlaySeconds(1);
        EXPECT_LT(glm::distance(MainCamera().Position(), view), 0.01);
        EXPECT_EQ(ShootingEnemies().first, 0);
        // The shop is opened and closed by taps, and neither may count as the first press that
        // wakes the enemies.
        Tap("OpenShop");
        Tap("CloseShop");
        AwaitRun();
        EXPECT_EQ(ShootingEnemies().first, 0);

        const Vec2 middle = Vec2(Engine::Screen::Size()) / 2.0F;
        game->pointer.Tap(middle);
        EXPECT_EQ(ShootingEnemies().first, ShootingEnemies().second);
        EXPECT_GT(ShootingEnemies().second, 0);
    }
}

TEST_F(FlowTest, ABannerHeraldsEachBossByNameAndEachGoldRushButTheFirst) {
    const struct {
        int level;
        const char* banner;
        const char* boss;
    } cases[] = {{1, nullptr, nullptr},
                 {2, nullptr, nullptr},
                 {5, "BossBanner", "OLD BITTERN"},
                 {6, "GoldBanner", nullptr},
                 {10, "BossBanner", "CINDERWICK"}};
    for (const auto& [level, banner, boss] : cases) {
        SCOPED_TRACE(level);
        StartRunAt(level);
        game->PlaySeconds(0.3);
        for (const char* each : {"BossBanner", "GoldBanner"}) {
            const bool sweeping = Widget(std::string(each) + "/Ribbon").IsActive();
            // The null check must come first, because a string_view can't be built from a null
            // pointer. Both banners are looked at, so the wrong one sweeping fails too.
            EXPECT_EQ(sweeping, banner != nullptr && std::string_view(each) == banner) << each;
        }
        if (boss != nullptr) {
            EXPECT_TRUE(Widget("BossBanner/Name").IsActive());
            EXPECT_EQ(TextOf("BossBanner/Name"), boss);
        }
    }
}

TEST_F(FlowTest, TheShopButtonBetweenRunsNeverAimsAndIsGoneAtTheFirstPress) {
    StartRunAt(2);
    Die();
    Tap("Retry");
    const Vec2 button = PointerDriver::CenterOf(AwaitButton("OpenShop"));
    // The drag begins on the button and ends 200 pixels away on both axes, long enough to show if
    // it were taken for aiming.
    game->pointer.Drag(button, button + Vec2(200, 200));
    EXPECT_EQ(game->Player().DashCount(), 0);
    EXPECT_TRUE(game->Player().IsInputEnabled());

    Tap("OpenShop");
    Tap("CloseShop");
    AwaitRun();
    // This tap in the middle of the screen is the run's first press, after which no button may be
    // left to tap.
    game->pointer.Tap(Vec2(Engine::Screen::Size()) / 2.0F);
    EXPECT_THAT(Playtest::TappableButtons(), testing::IsEmpty());
}

TEST_F(FlowTest, ButtonsLieApartOnTheScreenAndAboveTheBannerInAnyWindow) {
    constexpr float kBannerHeight = 60;  ///< reference units
    // Waits for the named button, lets the screen settle for a second, then checks every tappable
    // button against the window's edges and against the buttons before it.
    const auto checkScreenWith = [&](std::string_view name) {
        SCOPED_TRACE(name);
        AwaitButton(name);
        game->PlaySeconds(1);
        std::vector<Rect> others;
        for (const Engine::SceneObject* button : Playtest::TappableButtons()) {
            const Rect bounds = Engine::Canvas::FrameOf(*button).Bounds();
            const Vec2 lowest(0, kBannerHeight * Engine::Screen::PixelsPerUnit());
            // glm::max works per component, so the corner comes back unchanged only if it is
            // neither left of the window nor below the banner's strip. At 2 pixels per unit that
            // strip is 120 pixels high.
            EXPECT_EQ(glm::max(bounds.min, lowest), bounds.min) << button->Name();
            EXPECT_EQ(glm::min(bounds.max, Vec2(Engine::Screen::Size())), bounds.max)
                << button->Name();
            for (const Rect& other : others) {
                // The size of the overlap, negative along an axis on which the two lie apart.
                // Sharing 10 pixels across but -5 up gives a minimum of -5, which passes; an
                // overlap thinner than a pixel passes too.
                const Vec2 shared =
                    glm::min(bounds.max, other.max) - glm::max(bounds.min, other.min);
                EXPECT_LT(std::min(shared.x, shared.y), 1) << button->Name();
            }
            others.push_back(bounds);
        }
    };
    for (const PixelSize size : {PixelSize(360, 640), {540, 1200}, {1280, 720}}) {
        Launch(4);
        // The size changes after the launch, so the home screen that is already up has to adapt to
        // it.
        Engine::Screen::SetSize(size);
        checkScreenWith("Play");
        Tap("OpenShop");
        checkScreenWith("CloseShop");
        Tap("CloseShop");
        Tap("Play");
        Die();
        checkScreenWith("Retry");
        Tap("Retry");
        AwaitRun();
        Win();
        checkScreenWith("Continue");
        // Level 4 has been lost, retried and won by now, and the watched ad leads on to the
        // chests, the last screen checked.
        WatchAd("GetKeys");
        checkScreenWith("Chest1");
    }
}
