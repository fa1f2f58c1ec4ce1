/*
 * Fills a grid with the skins of three lists and sells locked ones by chance. OpenShop shows the
 * screen, then Init binds skin i to cell i and Refresh updates prices and buttons, as Update does
 * while the shop is shown. Both ways of buying end in UnlockRandomSkin, which saves the winner
 * before any animation; HighlightRoutine and UnlockSkin only present and equip it. The saved
 * unlock flags are the shared state: the lists of locked skins are filtered from them afresh on
 * each call.
 */
#include "game/economy/shop_manager.h"

#include "core/collections/list_extension.h"
#include "core/random/shuffler.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/economy/money_system.h"
#include "game/economy/shop_item.h"
#include "game/economy/skin_system.h"
#include "game/flow/game_ads.h"
#include "game/flow/homescreen.h"

namespace Trelvane::Shop {
namespace {

using namespace Pelkor::Tools::Extensions;

constexpr int kFirstPrice = 2500;

// Doubling from 2500 gives 5000, 10000, 20000 and then 40000, the upper bound.
const SavedNumber kPrice{.key = "CURRENT_COIN_PRICE",
                         .defaultValue = kFirstPrice,
                         .min = kFirstPrice,
                         .max = ShopManager::MAX_PRICE};

// Filters its own copy, so the caller's list keeps its unlocked skins.
std::vector<Skin> Locked(std::vector<Skin> skins) {
    std::erase_if(skins, [](const Skin& skin) { return skin->IsUnlocked(); });
    return skins;
}

Skin AnyOf(const std::vector<Skin>& skins) {
    return skins.empty() ? nullptr : ListExtension::RandomElement(skins);
}

}  // namespace

int ShopManager::CurrentCoinPrice() {
    return kPrice.Get();
}

void ShopManager::Init(const Skin& justUnlocked) {
    const SkinList skins = AllSkins();
    // Tested first, so that the analytics event is sent when the skin is really unlocked and not
    // on every opening.
    if (!skins.empty() && !skins.front()->IsUnlocked()) {
        skins.front()->SetUnlocked(true);
        TrelvaneAnalytics::UnlockSkin(skins.front()->skinId);
    }
    for (std::size_t i = 0; i < skins.size(); ++i) {
        ShopItem& cell = *_shopItems[i];
        cell.InitItem(*skins[i]);
        if (cell.skinId == _skinSystem->CurrentEquippedSkinIndex()) {
            // Equipped again although already saved, to dress the figures that became active with
            // the screen.
            _skinSystem->Equip(*skins[i]);
            SelectSkin(cell);
        }
        // Comes after SelectSkin, which clears this mark and would wipe it from an equipped skin
        // that is also new.
        cell.IsJustUnlocked(justUnlocked && justUnlocked->skinId == cell.skinId);
    }
}

void ShopManager::OpenShop(std::function<void()> onClose, const Skin& justUnlocked) {
    _onCloseAction = std::move(onClose);
    TrelvaneAnalytics::OpenMenu("shop");
    // Shown first, for only an active figure is given the skin.
    Ui::ShowScreen(*_mainGroup, true);
    Init(justUnlocked);
    Refresh();
}

// The skin must not be null here, as its id is logged; OpenShop does accept null.
void ShopManager::OpenShopAt(PageType page, const Skin& justUnlocked,
                             std::function<void()> onClose) {
    Log::Info("just unlocked {}", justUnlocked->skinId);
    OpenShop(std::move(onClose), justUnlocked);
    _snappingScrollRect->Snap(static_cast<int>(page));
}

void ShopManager::CloseShop() {
    if (const std::function<void()> onClose = std::exchange(_onCloseAction, nullptr)) {
        onClose();
    }
    Ui::ShowScreen(*_mainGroup, false);
}

void ShopManager::OnClickCoinBttn() {
    if (!IsCoinSkinAvailable()) {
        return;
    }
    // Read once, so that payment and doubling use the same figure: a skin bought at 5000 takes
    // 5000 coins and makes the next price 10000.
    const int price = CurrentCoinPrice();
    Log::Info("_coinsSkinItems.Count:{}", _coinsSkinItems.size());
    // The skin is saved before the payment: a kill between the two must not cost the player.
    UnlockRandomSkin(Locked(_coinsSkinItems));
    _coinSystem->Spend(price);
    kPrice.Set(2 * price);
    Refresh();
}

void ShopManager::OnClickRewardedBttn() {
    if (CanWatchRewarded() && IsAdSkinAvailable()) {
        GameAds::OfferRewarded("shop", [self = Ref(*this)] {
            if (self) {
                self->RewardedSkinCallback();
            }
        });
    }
}

void ShopManager::RewardedSkinCallback() {
    // Filtered again when the ad ends, not when it was offered. If nothing is locked by then,
    // UnlockRandomSkin does nothing.
    UnlockRandomSkin(Locked(_rewardedSkinItems));
}

void ShopManager::OnClickEvent(ShopItem& cell) {
    SelectSkin(cell);
    const SkinList skins = AllSkins();
    const auto skin = std::ranges::find(skins, cell.skinId, &Skins::SkinItem::skinId);
    if (skin != skins.end() && (*skin)->IsUnlocked()) {
        _skinSystem->Equip(**skin);
    }
}

bool ShopManager::CanSpendCoins() const {
    return _coinSystem->CanSpend(CurrentCoinPrice());
}

bool ShopManager::CanWatchRewarded() const {
    return GameAds::IsRewardedReady();
}

bool ShopManager::IsCoinSkinAvailable() const {
    return CanSpendCoins() && !Locked(_coinsSkinItems).empty();
}

bool ShopManager::IsAdSkinAvailable() const {
    return !Locked(_rewardedSkinItems).empty();
}

bool ShopManager::IsChestSkinAvailable() const {
    return !Locked(_chestSkinItems).empty();
}

Skin ShopManager::GetRandomLockedAdSkin() const {
    return AnyOf(Locked(_rewardedSkinItems));
}

Skin ShopManager::GetRandomLockedChestSkin() const {
    return AnyOf(Locked(_chestSkinItems));
}

void ShopManager::UnlockAll() {
    for (const Skin& skin : AllSkins()) {
        skin->SetUnlocked(true);
    }
}

void ShopManager::LockAll() {
    const SkinList skins = AllSkins();
    for (const Skin& skin : skins | std::views::drop(1)) {
        skin->SetUnlocked(false);
    }
}

// Init relies on this check: it dereferences each skin and indexes the cells without testing the
// bounds. Spare cells are allowed.
void ShopManager::OnFieldsChanged() {
    const SkinList skins = AllSkins();
    if (std::ranges::count(skins, nullptr) > 0 || _shopItems.size() < skins.size()) {
        throw std::invalid_argument("every skin must be set, and have a cell in shopItems");
    }
}

void ShopManager::OnCreate() {
    for (const Ref<ShopItem>& cell : _shopItems) {
        cell->onClickEvent.Subscribe(
            [self = Ref(*this)](ShopItem& tapped) { self->OnClickEvent(tapped); });
    }
}

void ShopManager::Update() {
    // The next ad may finish loading while the shop is open.
    if (_mainGroup->IsShown()) {
        Refresh();
    }
}

// The order is a contract with `_shopItems`: with four coin skins and three ad skins, the first
// chest skin belongs to cell 7.
ShopManager::SkinList ShopManager::AllSkins() const {
    SkinList skins = _coinsSkinItems;
    skins.insert(skins.end(), _rewardedSkinItems.begin(), _rewardedSkinItems.end());
    skins.insert(skins.end(), _chestSkinItems.begin(), _chestSkinItems.end());
    return skins;
}

// Compares pointers, so the skin must be the very object held in one of the lists, not another
// with the same id.
ShopItem& ShopManager::CellOf(const Skin& skin) const {
    const SkinList skins = AllSkins();
    return *_shopItems.at(std::ranges::find(skins, skin) - skins.begin());
}

void ShopManager::Refresh() {
    _coinBttnAnimator->SetBool("available", CanSpendCoins());
    _rewardedBttnAnimator->SetBool("available", CanWatchRewarded());
    _coinsPriceTxt->text = std::to_string(CurrentCoinPrice());
    for (const Ref<Engine::Text>& label : _coinsCountTxt) {
        label->text = std::to_string(_coinSystem->CurrentMoneyCount());
    }
    Ui::ShowFirst(_keysSceneObjects, Ui::Homescreen::GetKeyCount());
}

void ShopManager::SelectSkin(ShopItem& cell) {
    for (const Ref<ShopItem>& each : _shopItems) {
        each->IsSelected(each.Get() == &cell);
    }
    // Selecting a cell counts as having seen it, so its mark as new goes.
    cell.IsJustUnlocked(false);
}

void ShopManager::UnlockRandomSkin(const SkinList& locked) {
    const Skin winner = AnyOf(locked);
    if (!winner) {
        return;
    }
    // Saved at once, so that neither a kill nor a second purchase can take it: the rest is show.
    winner->SetUnlocked(true);
    TrelvaneAnalytics::UnlockSkin(winner->skinId);
    // With one candidate there is no suspense to show, so the highlight is skipped.
    if (locked.size() == 1) {
        UnlockSkin(CellOf(winner), winner);
    } else {
        StartRoutine(HighlightRoutine(locked, winner));
    }
}

// Both parameters are taken by value, since the routine goes on after the caller's temporary list
// is gone.
Routine ShopManager::HighlightRoutine(SkinList candidates, Skin winner) {
    Shuffler<Skin> bag(std::move(candidates));
    float delay = _startingRandomDelay;
    for (int hop = 0; hop < _startingRandomIterationCount; ++hop) {
        co_await Seconds(delay);
        SelectSkin(CellOf(bag.GetNext()));
        // Starting at 0.5 with an offset of 0.1, the waits are 0.5, 0.4, 0.3 and so on.
        delay -= _delayOffset;
    }
    UnlockSkin(CellOf(winner), winner);
}

// Saves no unlock flag: UnlockRandomSkin must have done so before. This only updates the cell and
// equips the skin.
void ShopManager::UnlockSkin(ShopItem& cell, const Skin& skin) {
    SelectSkin(cell);
    cell.IsUnlocked(true);
    _skinSystem->Equip(*skin);
}

}  // namespace Trelvane::Shop
