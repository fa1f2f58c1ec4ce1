#pragma once

#include <functional>

#include "game/economy/skin_item.h"
#include "game/flow/snapping_scroll_rect.h"

namespace Trelvane::Shop {

class ShopItem;

using Skin = std::shared_ptr<Skins::SkinItem>;
using PageType = Ui::SnappingScrollRect::PageType;

/// The shop: a grid of every skin, in which a tap equips one that is unlocked. Buying, with coins
/// or an ad, never lets the player choose: it unlocks a locked skin of that list by chance.
class ShopManager final : public Engine::Component {
public:
    static constexpr int MAX_PRICE = 40000;

    /// It doubles with every purchase.
    static int CurrentCoinPrice();

    /// Fills the grid, equips the saved skin and marks the given one as new. The first skin of all
    /// is always unlocked.
    void Init(const Skin& justUnlocked = {});

    void OpenShop() { OpenShop(nullptr); }
    void OpenShop(std::function<void()> onClose, const Skin& justUnlocked = {});
    void OpenShopAt(PageType page, const Skin& justUnlocked, std::function<void()> onClose = {});
    void CloseShop();

    /// Each does nothing unless it can be paid for and has a skin left to give.
    void OnClickCoinBttn();
    void OnClickRewardedBttn();
    void RewardedSkinCallback();

    /// Selects the cell, and equips its skin if that is unlocked.
    void OnClickEvent(ShopItem& cell);

    bool CanSpendCoins() const;
    bool CanWatchRewarded() const;
    bool IsCoinSkinAvailable() const;
    bool IsAdSkinAvailable() const;
    bool IsChestSkinAvailable() const;
    bool IsAnyChestSkinAvailable() const { return IsChestSkinAvailable(); }

    /// Null when all of that list are unlocked.
    Skin GetRandomLockedAdSkin() const;
    Skin GetRandomLockedChestSkin() const;

    void UnlockAll();
    /// All but the first.
    void LockAll();

    /// Refuses a grid with fewer cells than there are skins.
    void OnFieldsChanged() override;

private:
    using SkinList = std::vector<Skin>;

    void OnCreate() override;
    void Update() override;
    SkinList AllSkins() const;
    ShopItem& CellOf(const Skin& skin) const;
    void Refresh();
    void SelectSkin(ShopItem& cell);
    void UnlockRandomSkin(const SkinList& locked);
    Routine HighlightRoutine(SkinList candidates, Skin winner);
    void UnlockSkin(ShopItem& cell, const Skin& skin);

    Ref<Engine::WidgetGroup> _mainGroup;
    Ref<Skins::SkinSystem> _skinSystem;
    Ref<Money::MoneySystem> _coinSystem;
    Ref<Engine::Animator> _coinBttnAnimator;  ///< the switch "available", as has the next
    Ref<Engine::Animator> _rewardedBttnAnimator;
    SkinList _coinsSkinItems;
    SkinList _rewardedSkinItems;
    SkinList _chestSkinItems;
    std::vector<Ref<ShopItem>> _shopItems;  ///< a cell for each skin of those lists, in their order
    std::vector<Ref<Engine::Text>> _coinsCountTxt;
    Ref<Engine::Text> _coinsPriceTxt;
    Ui::Objects _keysSceneObjects;
    Ref<TrelvaneAnalytics> _trelvaneAnalytics;
    float _delayOffset = 0;          ///< game seconds by which each hop of the highlight is quicker
    float _startingRandomDelay = 0;  ///< game seconds before its first hop
    int _startingRandomIterationCount = 0;
    Ref<Ui::SnappingScrollRect> _snappingScrollRect;

    std::function<void()> _onCloseAction;

    BOOST_DESCRIBE_CLASS(
        ShopManager, (Component),
        ((void())OpenShop, CloseShop, OnClickCoinBttn, OnClickRewardedBttn, UnlockAll, LockAll), (),
        (_mainGroup, _skinSystem, _coinSystem, _coinBttnAnimator, _rewardedBttnAnimator,
         _coinsSkinItems, _rewardedSkinItems, _chestSkinItems, _shopItems, _coinsCountTxt,
         _coinsPriceTxt, _keysSceneObjects, _trelvaneAnalytics, _delayOffset, _startingRandomDelay,
         _startingRandomIterationCount, _snappingScrollRect))
};

}  // namespace Trelvane::Shop
