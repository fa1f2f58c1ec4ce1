/*
 * Runs one visit to a room of chests. OpenShop stores the callback and InitChests refills the
 * prizes; each accepted click then spends a key, draws a prize and pays it out at once; CloseShop
 * runs the callback or hands it on to the shop. The keys held and the chests left together decide
 * which buttons show. SetKeys alone applies them, so a new `_rewardCount` must be in place before
 * it is called.
 */
#include "game/economy/chest_manager.h"

#include "ads/rating/rating_pop_up.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/chest_behaviour.h"
#include "game/economy/money_system.h"
#include "game/economy/shop_manager.h"
#include "game/flow/game_ads.h"
#include "game/flow/trelvane_analytics.h"

namespace Trelvane::Chest {
namespace {

using Pelkor::Tools::Extensions::Shuffler;

constexpr int kKeysAtOnce = 3;
constexpr int kBestCoins = 1500;
constexpr int kOtherCoins[] = {50, 100, 150, 200, 250, 300, 350, 500};

}  // namespace

void ChestManager::OpenShop(std::function<void()> onClose) {
    _wonSkin = false;
    _onClose = std::move(onClose);
    TrelvaneAnalytics::OpenMenu("chest");
    Ui::ShowScreen(*_mainGroup, true);
    InitChests();
}

void ChestManager::CloseShop() {
    Ui::ShowScreen(*_mainGroup, false);
    // Taken out of the member before it is run, so a callback that opens the room again can store
    // a new one without losing it.
    std::function<void()> onClose = std::exchange(_onClose, nullptr);
    if (std::exchange(_wonSkin, false)) {
        // The callback travels on with the shop, which runs it on closing. `_chestSkin` is still
        // the skin won, as a visit has only one.
        _shopManager->OpenShopAt(Shop::PageType::KEY, _chestSkin, std::move(onClose));
    } else if (onClose) {
        onClose();
    }
    Pelkor::Services::MetaGame::Rating::RatingPopUp::ShowRatePopUp(
        "Do you enjoy your time in Quillfen?",
        "Please, rate us on the store to help improving the game! We would love to read your "
        "thoughts.",
        "chesthouse")
        .Ignore();
}

void ChestManager::ClickChest(ChestBehaviour& chest) {
    if (chest.clicked || _currentKeyCount <= 0 || _rewardCount <= 0) {
        return;
    }
    // Lowered before SetKeys, which reads it: on the ninth chest it must already be 0, or more
    // keys would be offered with nothing left to open.
    --_rewardCount;
    SetKeys(_currentKeyCount - 1);
    // The prize is drawn on the click, so no chest holds a particular one beforehand.
    Give(_chestRewards.GetNext(), chest);
}

void ChestManager::ClickGetKeys() {
    // The ad may end after this component is gone, hence the reference that is tested before use.
    GameAds::OfferRewarded("chest shop", [self = Ref(*this)] {
        if (self) {
            self->MoreKeysRewardedCallback();
        }
    });
}

void ChestManager::MoreKeysRewardedCallback() {
    SetKeys(_currentKeyCount + kKeysAtOnce);
}

void ChestManager::Start() {
    if (!_chestBehaviours.empty()) {
        StartRoutine(IdleChestRoutine());
    }
}

Routine ChestManager::IdleChestRoutine() {
    // Never reached with an empty list, as Start checks for that first.
    Shuffler<Ref<ChestBehaviour>> chests(_chestBehaviours);
    while (true) {
        chests.GetNext()->PlayIdle();
        co_await Seconds(_delayBetweenIdle);
    }
}

void ChestManager::InitChests() {
    for (const Ref<ChestBehaviour>& chest : _chestBehaviours) {
        chest->Init();
    }
    _foundSkinTick->SetActive(false);
    std::vector rewards{ChooseBestReward()};
    for (const int coins : kOtherCoins) {
        rewards.push_back({.coinsValue = coins});
    }
    _rewardCount = static_cast<int>(rewards.size());
    _chestRewards = Shuffler<ChestReward>(std::move(rewards));
    // Comes after the count is set: a 0 left from an earlier visit would show the close button at
    // once.
    SetKeys(kKeysAtOnce);
}

ChestManager::ChestReward ChestManager::ChooseBestReward() {
    _chestSkin = _shopManager->GetRandomLockedChestSkin();
    Ui::ShowOnly(_rewardsSceneObjects, _chestSkin ? 0 : 1);
    if (_chestSkin) {
        _bestLootImg->sprite = _chestSkin->skinSprite;
        return {._isBest = true, ._isSkin = true, ._skinItem = _chestSkin};
    }
    _bestCoinRewardTxt->text = std::to_string(kBestCoins);
    return {._isBest = true, .coinsValue = kBestCoins};
}

void ChestManager::SetKeys(int count) {
    _currentKeyCount = count;
    // Keys beyond the last chest must not lock the player in.
    _closeBttn->SetShown(count <= 0 || _rewardCount <= 0);
    _keysHolder->SetActive(count > 0);
    // After three of nine chests, 0 keys and 6 chests are left, so the offer shows beside the
    // close button. After all nine, only the close button does.
    _bttnHolder->SetActive(count <= 0 && _rewardCount > 0);
    Ui::ShowFirst(_keysSceneObjects, count);
}

void ChestManager::Give(const ChestReward& reward, ChestBehaviour& chest) {
    if (reward._isBest) {
        _foundSkinTick->SetActive(true);
    }
    if (reward._isSkin) {
        _wonSkin = true;
        chest.OpenSkin(*reward._skinItem);
        reward._skinItem->SetUnlocked(true);
        TrelvaneAnalytics::UnlockSkin(reward._skinItem->skinId);
    } else {
        chest.OpenCash(reward.coinsValue);
        _coinSystem->AddInstant(reward.coinsValue);
    }
}

}  // namespace Trelvane::Chest
