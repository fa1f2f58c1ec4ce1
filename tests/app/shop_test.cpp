/*
 * Plays the shop and the chest room of the running game through taps, swipes and ads, then checks
 * coins, unlocked skins and what the screens show. The fixture's helpers launch the game and bring
 * it to a known screen, so one of them comes before anything is looked up in the scene. Skins are
 * numbered across three pages of six: coins buy 1 to 5, ads give 6 to 11 and chests hold 12 to 17.
 * Unlocked skins and coins outlive a relaunch, so a second Launch shows what was saved.
 */
#include "app/screens_test.h"
#include "core/storage/data_save.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/economy/money_system.h"
#include "game/economy/shop_manager.h"
#include "game/economy/skin_system.h"
#include "game/flow/homescreen.h"

namespace {

using namespace testing;
using Trelvane::Shop::ShopManager;

class ShopTest : public ScreensTest {
protected:
    static Trelvane::Money::MoneySystem& Coins() {
        return *Engine::FindComponent<Trelvane::Money::MoneySystem>();
    }

    static int Worn() {
        return Engine::FindComponent<Trelvane::Skins::SkinSystem>()->CurrentEquippedSkinIndex();
    }

    void OpenShopWith(int coins) {
        Launch(2);
        Coins().SetCurrentMoneyCount(coins);
        Tap("OpenShop");
        AwaitButton("CloseShop");
    }

    // A negative distance drags left, towards the next page; the second of play lets the page
    // settle.
    void Swipe(float pixels) {
        const Vec2 middle = PointerDriver::CenterOf(Widget("Pager"));
        game->pointer.Drag(middle, middle + Vec2(pixels, 0));
        game->PlaySeconds(1);
    }

    void EnterChestRoom() {
        StartRunAt(5);
        Win();
        Tap("OpenChests");
    }

    void OpenChests(int first, int last) {
        for (int chest = first; chest <= last; ++chest) {
            Tap("Chest" + std::to_string(chest));
        }
    }

    // Nine chests take nine keys and the room is entered with three, so an ad must refill them
    // after the third and the sixth chest.
    void OpenAllChests() {
        OpenChests(1, 3);
        WatchAd("MoreKeys");
        OpenChests(4, 6);
        WatchAd("MoreKeys");
        OpenChests(7, 9);
    }
};

}  // namespace

// Spends 2500 and then 5000, all of the 7500. Skin 0 is still worn when the game restarts, yet
// both purchases are already in the store.
TEST_F(ShopTest, APurchaseIsKeptThoughTheGameEndsDuringTheHighlight) {
    OpenShopWith(7500);
    Tap("BuyWithCoins");
    Tap("BuyWithCoins");
    EXPECT_EQ(Worn(), 0);

    Launch();
    EXPECT_THAT(UnlockedSkins(), ElementsAre(0, Lt(6), Lt(6)));
    EXPECT_EQ(Coins().CurrentMoneyCount(), 0);
    EXPECT_EQ(ShopManager::CurrentCoinPrice(), 10000);
}

TEST_F(ShopTest, ThePriceDoublesUntilNoSkinIsLeftToBuy) {
    OpenShopWith(2499);
    // Tapped as a widget, since Tap would wait for a button that answers and throw if none did.
    // One coin short of 2500, it must buy nothing.
    game->pointer.Tap(Widget("BuyWithCoins"));
    EXPECT_THAT(UnlockedSkins(), ElementsAre(0));

    Coins().SetCurrentMoneyCount(200'000);
    // Five purchases cost 2500 + 5000 + 10000 + 20000 + 40000 = 77500. After the fifth the price
    // stops doubling, and the sixth tap takes nothing.
    for (const char* price : {"2500", "5000", "10000", "20000", "40000", "40000"}) {
        game->PlaySeconds(3);
        EXPECT_EQ(TextOf("Price/Amount"), price);
        game->pointer.Tap(Widget("BuyWithCoins"));
    }
    EXPECT_THAT(UnlockedSkins(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(Coins().CurrentMoneyCount(), 200'000 - 77'500);
}

TEST_F(ShopTest, OnlyAnUnlockedSkinIsWornAndItIsStillWornAfterARestart) {
    OpenShopWith(0);
    Pelkor::Services::CustomUserData::DataSave::Set("SKIN_3_UNLOCKED", true);
    // Cells count from 1 and skins from 0: Cell4 is skin 3, just unlocked, and Cell5 is skin 4,
    // still locked, so the second tap changes nothing.
    game->pointer.Tap(Widget("CoinPage/Cell4"));
    game->pointer.Tap(Widget("CoinPage/Cell5"));
    EXPECT_EQ(Worn(), 3);

    Launch();
    EXPECT_NE(Widget("MenuFigure").Find("hare"), nullptr);
}

TEST_F(ShopTest, SwipesTurnThePagesAndEachBringsItsButton) {
    OpenShopWith(2500);
    // The first page has none before it, and 20 pixels are too few to turn one.
    for (const float goesNowhere : {200.0F, -20.0F}) {
        Swipe(goesNowhere);
        EXPECT_TRUE(CanTap("BuyWithCoins"));
    }
    Swipe(-200);
    EXPECT_FALSE(CanTap("BuyWithCoins"));
    WatchAd("BuyWithAd");
    game->PlaySeconds(3);
    EXPECT_THAT(Worn(), AllOf(Ge(6), Lt(12)));
    Swipe(-200);
    Swipe(-200);
    EXPECT_TRUE(PointerDriver::CanTap(Widget("KeyPage/Cell6")));
}

TEST_F(ShopTest, EverySkinShowsInTheShowcaseAloneWhoseCameraRunsOnlyWhileTheShopIsOpen) {
    OpenShopWith(0);
    Engine::FindComponent<ShopManager>()->UnlockAll();
    const auto& camera = *Widget("Showcase").GetComponentInChildren<Engine::Camera>();
    for (int skin = 0; skin < 18; ++skin) {
        const std::string page = std::array{"CoinPage", "AdPage", "KeyPage"}[skin / 6];
        Tap("Show" + page);
        game->PlaySeconds(0.5);
        // Skin 8, for example, is on page 8 / 6 = 1, AdPage, in cell 8 % 6 + 1 = 3.
        game->pointer.Tap(Widget(page + "/Cell" + std::to_string(skin % 6 + 1)));
        EXPECT_EQ(Worn(), skin);
        for (auto* part : Widget("Showcase").GetComponentsInChildren<Engine::MeshRenderer>()) {
            EXPECT_TRUE(camera.Sees(part->Owner().GetLayer()));
            EXPECT_FALSE(Engine::Camera::Main()->Sees(part->Owner().GetLayer()));
        }
    }
    Tap("CloseShop");
    EXPECT_FALSE(camera.IsActiveAndEnabled());
}

TEST_F(ShopTest, TheFreeSkinIsOfferedNowAndThenAndOnlyOnce) {
    StartRunAt(2);
    for (int start = 0; start < 30 && !CanTap("FreeSkin"); ++start) {
        Die();
        Tap("Retry");
        AwaitRun();
        game->PlaySeconds(1);
    }
    WatchAd("FreeSkin");
    EXPECT_THAT(UnlockedSkins(), ElementsAre(0, AllOf(Ge(6), Lt(12))));
    Tap("CloseShop");
    AwaitRun();
    EXPECT_FALSE(CanTap("FreeSkin"));
}

TEST_F(ShopTest, EachChestTakesOneKeyAndTheRoomCanBeLeftOnceTheyAreSpent) {
    EnterChestRoom();
    // The second tap lands on the same chest and must not take another key: 3 - 1 = 2.
    DoubleTap("Chest1", 0.1);
    EXPECT_EQ(KeysIn("Room/Keys"), 2);
    EXPECT_FALSE(CanTap("CloseChests") || CanTap("MoreKeys"));
    OpenChests(2, 3);
    const int coins = Coins().CurrentMoneyCount();
    // With no key left these taps open nothing, and an ad left early brings no keys, so the coins
    // stay as they were.
    OpenChests(4, 9);
    AbandonAd("MoreKeys");
    EXPECT_EQ(Coins().CurrentMoneyCount(), coins);
    AwaitButton("CloseChests");
}

TEST_F(ShopTest, TheChestsHoldASkinThatIsShownInTheShopOnTheWayOut) {
    EnterChestRoom();
    OpenAllChests();
    EXPECT_EQ(Coins().CurrentMoneyCount(), 1900);
    EXPECT_THAT(UnlockedSkins(), ElementsAre(0, Ge(12)));
    EXPECT_FALSE(CanTap("MoreKeys"));

    DoubleTap("CloseChests", 0.1);
    Tap("Later");
    game->PlaySeconds(1);
    // The first chest skin, 12, is in Cell1, hence the 11.
    const std::string cell = "KeyPage/Cell" + std::to_string(UnlockedSkins()[1] - 11);
    EXPECT_TRUE(PointerDriver::CanTap(Widget(cell)) && Widget(cell + "/New").IsActive());
    EXPECT_FALSE(game->Flow().IsInRun());
    Tap("CloseShop");
    AwaitRun();
    EXPECT_EQ(TextOf("ThisLevel/Number"), "6");
}

TEST_F(ShopTest, WithEverySkinFoundTheBestChestHoldsCoins) {
    Launch();
    Engine::FindComponent<ShopManager>()->UnlockAll();
    EnterChestRoom();
    EXPECT_EQ(TextOf("BestCoins/Amount"), "1500");
    OpenAllChests();
    // The 1900 coins of the other chests plus the 1500 that take the skin's place.
    EXPECT_EQ(Coins().CurrentMoneyCount(), 3400);
}
