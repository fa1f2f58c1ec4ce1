// The half of `Homescreen` that leads out of the menus: the shop, the chests and the ads.

#include "engine/animation/animator.h"
#include "game/economy/chest_manager.h"
#include "game/economy/money_system.h"
#include "game/economy/shop_manager.h"
#include "game/flow/game_ads.h"
#include "game/flow/homescreen.h"
#include "game/player/player.h"

namespace Trelvane::Ui {

void Homescreen::OpenShop() {
    _player->EnableInput(false);
    _shopManager->OpenShop(Later(&Homescreen::OnCloseShop));
}

void Homescreen::ClickOpenChestroom() {
    if (_stage == Stage::Menu) {
        // The stage changes before the room opens, so a second tap, or a reward that arrives in
        // the meantime, no longer finds `Menu` and does nothing. Closing the room starts the
        // level.
        _stage = Stage::Leaving;
        _chestManager->OpenShop(Later(&Homescreen::OnCloseChestRoom));
    }
}

// Unlike the other offers, this one asks for no stage, neither at the tap nor when the reward
// arrives: the reward leads to the shop and starts no level.
void Homescreen::ClickFreeSkin() {
    GameAds::OfferRewarded("free skin", Later(&Homescreen::FreeSkinRewardedCallback));
}

void Homescreen::ClickMultiplyCoins() {
    OfferAtMenu("coins x10", &Homescreen::Coinsx10RewardedCallback);
}

void Homescreen::ClickOpenChestroomAfterAd() {
    OfferAtMenu("3 keys", &Homescreen::MoreKeysRewardedCallback);
}

void Homescreen::ClickSkip() {
    OfferAtMenu("skip", &Homescreen::SkipRewardedCallback);
}

void Homescreen::ClickContinueAfterDeath() {
    ContinueWith(&Homescreen::AfterDeath);
}

void Homescreen::ClickContinueAfterVictory() {
    ContinueWith(&Homescreen::AfterMultiplierRewarded);
}

std::function<void()> Homescreen::Later(Action action) {
    return [self = Ref(*this), action] {
        if (self) {
            (*self.*action)();
        }
    };
}

void Homescreen::OfferAtMenu(const std::string& location, Action reward) {
    // The stage stays at `Menu` while the ad runs, because the keys reward, and the skip of a
    // boss, go through `ClickOpenChestroom`, which does nothing in any other stage.
    if (_stage != Stage::Menu) {
        return;
    }
    // A reward can come late, when the player has gone on by another button.
    GameAds::OfferRewarded(location, [self = Ref(*this), reward] {
        if (self && self->_stage == Stage::Menu) {
            (*self.*reward)();
        }
    });
}

void Homescreen::ContinueWith(Action settleAndStart) {
    if (_stage == Stage::Menu) {
        // Leaving the menu before the interstitial begins keeps a second tap from settling the
        // pending coins twice, and drops a menu reward that comes in while it plays.
        _stage = Stage::Leaving;
        GameAds::ShowInterstitial("end game").Then(Later(settleAndStart));
    }
}

void Homescreen::FreeSkinRewardedCallback() {
    if (const Shop::Skin skin = _shopManager->GetRandomLockedAdSkin()) {
        skin->SetUnlocked(true);
        _freeAdSkinPopup->SetTrigger("close");
        _shopManager->OpenShopAt(Shop::PageType::REWARDED, skin);
        TrelvaneAnalytics::UnlockSkin(skin->skinId);
    }
}

void Homescreen::SkipRewardedCallback() {
    // Reported before the level rises, so the event carries the level that was skipped.
    _trelvaneAnalytics->SkipGame(CurrentLevel());
    RaiseLevel();
    // The mode still belongs to the level last started, not to the raised number: skipping a boss
    // leads to the chests first, and closing them starts the next level.
    CurrentGameMode() == GameMode::BOSS ? ClickOpenChestroom() : StartGame();
}

void Homescreen::AfterMultiplierRewarded() {
    // The order matters: the factor works on the pending sum, so 12 pending coins must become 120
    // before they are cashed in.
    _coinSystem->MultiplyPending(kWinMultiplier);
    _coinSystem->CashInPending();
    StartGame();
}

void Homescreen::AfterDeath() {
    // Dropped before the start, so that a lost run's coins are not pending in the next one.
    _coinSystem->DiscardPending();
    StartGame();
}

void Homescreen::OnCloseShop() {
    // Behind a menu the player must stay still, or a dash could end a run that has not begun.
    _player->EnableInput(IsInRun());
}

}  // namespace Trelvane::Ui
