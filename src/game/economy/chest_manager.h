#pragma once

#include <array>
#include <functional>

#include "core/random/shuffler.h"
#include "game/declarations.h"
#include "game/flow/widgets.h"

namespace Trelvane::Chest {

class ChestBehaviour;

/// The chest room: three keys for nine chests of coins, the best of which holds a skin while any is
/// left to find. An ad gives three more keys; those left over are lost on leaving.
class ChestManager final : public Engine::Component {
public:
    struct ChestReward {
        bool operator==(const ChestReward&) const = default;

        bool _isBest = false;
        bool _isSkin = false;
        int coinsValue = 0;
        std::shared_ptr<Skins::SkinItem> _skinItem;  ///< in place of the coins
    };

    /// Opens the room afresh.
    void OpenShop(std::function<void()> onClose);

    /// Goes by way of the shop when a skin was won, and then asks for a rating.
    void CloseShop();

    /// Does nothing for an open chest, or without a key.
    void ClickChest(ChestBehaviour& chest);

    void ClickGetKeys();
    void MoreKeysRewardedCallback();
    void WatchedRewarded() { MoreKeysRewardedCallback(); }

private:
    void Start() override;
    Routine IdleChestRoutine();
    void InitChests();
    ChestReward ChooseBestReward();
    void SetKeys(int count);
    void Give(const ChestReward& reward, ChestBehaviour& chest);

    Ref<Engine::WidgetGroup> _mainGroup;
    Ref<Engine::WidgetGroup> _closeBttn;  ///< shown once the keys are spent
    Ref<Shop::ShopManager> _shopManager;
    Ref<Money::MoneySystem> _coinSystem;
    Ref<Engine::SceneObject> _keysHolder;
    Ref<Engine::SceneObject> _bttnHolder;  ///< of the offer of more keys
    Ui::Objects _keysSceneObjects;
    Ref<TrelvaneAnalytics> _trelvaneAnalytics;
    Ref<Engine::Image> _bestLootImg;
    Ref<Engine::SceneObject> _foundSkinTick;
    std::vector<Ref<ChestBehaviour>> _chestBehaviours;
    float _delayBetweenIdle = 1;  ///< game seconds between two wobbles
    Ref<Engine::Text> _bestCoinRewardTxt;
    std::array<Ref<Engine::SceneObject>, 2> _rewardsSceneObjects;  ///< the best: a skin, or coins

    Pelkor::Tools::Extensions::Shuffler<ChestReward> _chestRewards;
    int _rewardCount = 0;  ///< left to find
    int _currentKeyCount = 0;
    bool _wonSkin = false;
    std::shared_ptr<Skins::SkinItem> _chestSkin;
    std::function<void()> _onClose;

    BOOST_DESCRIBE_CLASS(ChestManager, (Component),
                         (CloseShop, ClickChest, ClickGetKeys, WatchedRewarded), (),
                         (_mainGroup, _closeBttn, _shopManager, _coinSystem, _keysHolder,
                          _bttnHolder, _keysSceneObjects, _trelvaneAnalytics, _bestLootImg,
                          _foundSkinTick, _chestBehaviours, _delayBetweenIdle, _bestCoinRewardTxt,
                          _rewardsSceneObjects))
};

}  // namespace Trelvane::Chest
