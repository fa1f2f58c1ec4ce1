#pragma once

#include <array>

#include "game/declarations.h"
#include "game/flow/game_mode.h"
#include "game/flow/trelvane_analytics.h"
#include "game/flow/widgets.h"
#include "game/map/boost_system.h"

namespace Trelvane::Ui {

/// The flow of the game: from the menu into a run, from its outcome to the end screen, and from
/// there, by way of ads, chests or the shop, into the next.
class Homescreen final : public Engine::Component {
public:
    using GameMode = Trelvane::GameMode;

    /// The saved level, from 1. It rises with a win or a skip, and never falls.
    static int CurrentLevel();

    /// The mode of the level last started: it lags behind the level from a win to the next start.
    static GameMode CurrentGameMode();
    static void SetGameMode();

    /// The keys gathered on the way to the boss, from 0 to 3.
    static int GetKeyCount();

    /// The boss level that the menu counts towards; a boss level already looks to the next.
    static int GetMaxLevel(int level);

    /// Whether a run has started and has no outcome yet.
    bool IsInRun() const { return _stage == Stage::Run; }

    /// Starts the saved level. The first of a launch is the one that stood behind the menu; later
    /// ones are built anew, and their enemies wait for `TapToStart`.
    void StartGame();
    void TapToStart();
    void StartShooting();
    void StopShooting();

    /// For the play button: the tutorial comes before a new player's first run.
    void ClickPlay();
    void ShowTuto();
    void CloseTuto();

    void OpenShop();
    void ClickOpenChestroom();

    /// The offers of a rewarded ad.
    void ClickFreeSkin();
    void ClickMultiplyCoins();
    void ClickOpenChestroomAfterAd();
    void ClickSkip();

    /// Each goes on after an interstitial, and only once however often it is tapped.
    void ClickContinueAfterDeath();
    void ClickContinueAfterVictory();

    void PlayPlayerJump();

    void PickGain1() { _boostSystem.PickBoost(Boost::BoostName::GAIN_1); }
    void PickGain2() { _boostSystem.PickBoost(Boost::BoostName::GAIN_2); }
    void PickRandomBoost() { _boostSystem.PickRandomBoost(); }
    void CleanBoost() { _boostSystem.CleanBoost(); }

private:
    /// Buttons linger while their screen animates away, so each asks where the flow stands.
    enum class Stage { Menu, Leaving, Run };
    using Action = void (Homescreen::*)();

    static void RaiseLevel();

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Init();
    Routine StartupRoutine();
    void ListenToPlayer();
    void RebuildLevel();
    Routine StartGameRoutine();
    void ShowBossName();
    void SetupUi();
    void Open();

    void EnemyKilled(const BadGuys::Enemy& enemy);
    void OnPlayerWin();
    void OnPlayerDiesByBullet() { OnPlayerDeath(TrelvaneAnalytics::DeathType::RANGE); }
    void OnPlayerDiesByCloseAttack() { OnPlayerDeath(TrelvaneAnalytics::DeathType::MELEE); }
    void OnPlayerDeath(TrelvaneAnalytics::DeathType deathType);
    void ShowWinnings();
    void ShowLosses();
    void ShowProgress(bool victory);
    float KillRatio() const;
    Routine RestartGame();

    // The ways out of the end screen, in homescreen_offers.cpp.
    /// The action as a callback that does nothing once the controller is gone.
    std::function<void()> Later(Action action);
    void OfferAtMenu(const std::string& location, Action reward);
    void ContinueWith(Action settleAndStart);
    void FreeSkinRewardedCallback();
    void Coinsx10RewardedCallback() { AfterMultiplierRewarded(); }
    void MoreKeysRewardedCallback() { ClickOpenChestroom(); }
    void SkipRewardedCallback();
    void AfterMultiplierRewarded();
    void AfterDeath();
    void OnCloseShop();
    void OnCloseChestRoom() { StartGame(); }

    Ref<Player> _player;
    Ref<Map::MapGenerator> _mapGenerator;
    Ref<TrelvaneAnalytics> _trelvaneAnalytics;
    Ref<Camera::CameraCinematic> _cameraCinematic;
    Ref<Shop::ShopManager> _shopManager;
    Ref<Money::MoneySystem> _coinSystem;
    Ref<Dropable::DropableSystem> _dropableSystem;
    Ref<Skins::SkinSystem> _skinSystem;
    Ref<Engine::Animator> _mainAnimator;  ///< "close", "win", "lose"
    Ref<Engine::Text> _level;
    std::vector<Ref<Engine::Text>> _levelFinished;
    std::array<Ref<Engine::Text>, 2> _hudLevels;  ///< this level and the next
    Ref<InGameHud> _inGameHud;
    Ref<Engine::ParticleSystem> _winParticles;
    Ref<Engine::Animator> _playerMenuAnimator;  ///< "jump"
    Ref<Engine::Animator> _bossFightAnimator;   ///< "pop"
    Ref<Engine::Text> _bossName;                ///< on the boss banner; hidden for a nameless boss
    Ref<Engine::Animator> _goldRushAnimator;    ///< "pop"
    Ref<ProgressBarBehaviour> _progressBarBehaviour;
    Ref<Engine::Text> _currentPendingCoins;
    Ref<Engine::Text> _lostPendingCoins;  ///< on the lose screen, shown only when there are some
    Ref<Engine::Text> _currentCoinsCount;
    Objects _currentKeyCount;
    Objects _shopNotif;
    Ref<Engine::Text> _multiplyCoinValue;
    Ref<Chest::ChestManager> _chestManager;
    std::array<Ref<Engine::SceneObject>, 3> _victoryBttns;  ///< by game mode, as is the next
    std::array<Ref<Engine::SceneObject>, 3> _rewardsHolder;
    Ref<Engine::SceneObject> _tapToContinueBttn;
    Ref<Engine::Animator> _freeAdSkinPopup;  ///< "next", "close"
    Ref<Engine::Animator> _tutoAnimator;     ///< "open", "close", and the switch "push"

    Boost::BoostSystem _boostSystem;
    Vec3 _startingPlayerPosition{0};
    int _totalEnemyCount = 0;  ///< as the run started
    bool _isFirstTime = true;
    Stage _stage = Stage::Menu;

    BOOST_DESCRIBE_CLASS(
        Homescreen, (Component),
        (StartGame, TapToStart, StartShooting, StopShooting, ClickPlay, ShowTuto, CloseTuto,
         OpenShop, ClickOpenChestroom, ClickFreeSkin, ClickMultiplyCoins, ClickOpenChestroomAfterAd,
         ClickSkip, ClickContinueAfterDeath, ClickContinueAfterVictory, PlayPlayerJump, PickGain1,
         PickGain2, PickRandomBoost, CleanBoost, CurrentLevel),
        (),
        (_player, _mapGenerator, _trelvaneAnalytics, _cameraCinematic, _shopManager, _coinSystem,
         _dropableSystem, _skinSystem, _mainAnimator, _level, _levelFinished, _hudLevels,
         _inGameHud, _winParticles, _playerMenuAnimator, _bossFightAnimator, _bossName,
         _goldRushAnimator, _progressBarBehaviour, _currentPendingCoins, _lostPendingCoins,
         _currentCoinsCount, _currentKeyCount, _shopNotif, _multiplyCoinValue, _chestManager,
         _victoryBttns, _rewardsHolder, _tapToContinueBttn, _freeAdSkinPopup, _tutoAnimator))
};

/// What continuing after a win, and the ad that offers the same, make of the pending coins.
inline constexpr int kWinMultiplier = 10;

}  // namespace Trelvane::Ui
