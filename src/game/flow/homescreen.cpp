/*
 * Leads the game through menu, tutorial, run and outcome, and back to the menu. The stage decides
 * which calls count: a run starts once, and its first win or death ends it. Opening the scene
 * generates the first level, and later starts rebuild it. The level is saved, while the mode is
 * held in shared state and changes only in SetGameMode(), so it has to be refreshed before
 * anything is built or shown for a new level.
 */
#include "game/flow/homescreen.h"

#include <algorithm>

#include "base/context.h"
#include "base/log.h"
#include "base/maths/random.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "game/camera/camera_cinematic.h"
#include "game/economy/dropable_system.h"
#include "game/economy/money_system.h"
#include "game/economy/shop_manager.h"
#include "game/economy/skin_system.h"
#include "game/enemies/boss_level.h"
#include "game/enemies/enemy.h"
#include "game/flow/game_ads.h"
#include "game/flow/in_game_hud.h"
#include "game/flow/progress_bar_behaviour.h"
#include "game/map/destructible.h"
#include "game/map/map_generator.h"
#include "game/player/controls.h"
#include "game/player/player.h"
#include "game/weapons/disposable_items.h"
#include "platform/letter_case.h"

namespace Trelvane::Ui {
namespace {

using BadGuys::Enemy;
using Map::MapGenerator;

constexpr int kBlock = MapGenerator::BOSS_MILESTONE_COUNT;
constexpr int kMostKeys = 3;
constexpr int kFirstWinCoins = 30;
constexpr int kStartsPerSkinOffer = 3;  ///< on average
constexpr float kInputDelay = 0.3F;     ///< real seconds from a start
constexpr float kSecondSweepDelay = 2;  ///< real seconds from an outcome

/// The name that the level's boss is given in data, or nothing when it has none.
std::string NameOfTheBoss() {
    const auto* boss = Engine::FindComponent<BadGuys::BossLevel>();
    return boss != nullptr ? boss->BossName() : "";
}

/// The top leaves room for the arithmetic of the screens.
const SavedNumber kLevel{.key = "PLAYER_LEVEL", .defaultValue = 1, .min = 1, .max = 1'000'000'000};

struct Mode {
    GameMode current = GameMode::GOLD;
};

}  // namespace

int Homescreen::CurrentLevel() {
    return kLevel.Get();
}

// After a win this is still the mode of the level just played, although CurrentLevel() has moved
// on. The outcome screens depend on that.
GameMode Homescreen::CurrentGameMode() {
    return State<Mode>().current;
}

void Homescreen::SetGameMode() {
    const int level = CurrentLevel();
    // In blocks of five, level 6 gives 5 % 5 = 0 and is gold again.
    State<Mode>().current = MapGenerator::IsBoss(level) ? GameMode::BOSS
                            : (level - 1) % kBlock == 0 ? GameMode::GOLD
                                                        : GameMode::REGULAR;
}

int Homescreen::GetKeyCount() {
    if (CurrentGameMode() != GameMode::REGULAR) {
        return CurrentGameMode() == GameMode::BOSS ? kMostKeys : 0;
    }
    // Level 4 gives 3 % 5 - 1 = 2 keys. Once it is won the level is 5 while the mode is still
    // REGULAR, which gives 3, the full set.
    return std::max((CurrentLevel() - 1) % kBlock - 1, 0);
}

int Homescreen::GetMaxLevel(int level) {
    // Rounds up to the end of a block of five: level 7 gives (1 + 1) * 5 = 10.
    return (level / kBlock + 1) * kBlock;
}

void Homescreen::StartGame() {
    // A second call during a run does nothing. A start from the tutorial passes, as its stage is
    // not Run.
    if (std::exchange(_stage, Stage::Run) == Stage::Run) {
        return;
    }
    Engine::Time::SetScale(1);
    // Comes before SetupUi(), whose keys and HUD depend on the mode.
    SetGameMode();
    SetupUi();
    Destructible::Destructible::CleanAll();
    _winParticles->Clear();
    _winParticles->Stop();
    _inGameHud->ResetHud();
    StartRoutine(StartGameRoutine());
    _mainAnimator->SetTrigger("close");
    _trelvaneAnalytics->StartGame(CurrentLevel(),
                                  fmt::format("skin_{}", _skinSystem->CurrentEquippedSkinIndex()));
    _player->Init();
    // Init() has already generated the level for the first run, so its enemies only need to open
    // fire. Later runs rebuild the level and leave the enemies silent until TapToStart().
    if (std::exchange(_isFirstTime, false)) {
        StartShooting();
    } else {
        if (_shopManager->IsAdSkinAvailable() && Random::Range(0, kStartsPerSkinOffer) == 0) {
            _freeAdSkinPopup->SetTrigger("next");
        }
        RebuildLevel();
    }
    // Counted after any rebuild, so that KillRatio() compares against the enemies of this run.
    _totalEnemyCount = Enemy::TotalEnemyCount();
}

void Homescreen::TapToStart() {
    StartShooting();
    _mainAnimator->SetTrigger("close");
}

void Homescreen::StartShooting() {
    for (const Ref<Enemy>& enemy : Enemy::AllEnemy()) {
        enemy->StartShooting();
    }
}

void Homescreen::StopShooting() {
    for (const Ref<Enemy>& enemy : Enemy::AllEnemy()) {
        enemy->StopShooting();
    }
}

void Homescreen::ClickPlay() {
    if (_stage != Stage::Menu) {
        return;
    }
    // The tutorial stands in for the first start on level 1, and CloseTuto() then starts the run.
    if (_isFirstTime && CurrentLevel() == 1) {
        ShowTuto();
    } else {
        StartGame();
    }
}

void Homescreen::ShowTuto() {
    if (_stage != Stage::Menu) {
        return;
    }
    // Keeps further clicks on play from starting a run behind the tutorial.
    _stage = Stage::Leaving;
    _mainAnimator->SetTrigger("close");
    _tutoAnimator->SetBool("push", UsesPushControls());
    _tutoAnimator->SetTrigger("open");
    SetupUi();
}

void Homescreen::CloseTuto() {
    if (IsInRun()) {
        return;
    }
    _tutoAnimator->SetTrigger("close");
    StartGame();
    // ShowTuto() has closed the menu already, and StartGame() sets the trigger again. Left
    // pending, it would close the menu the next time it opens.
    _mainAnimator->ResetTrigger("close");
}

void Homescreen::PlayPlayerJump() {
    _playerMenuAnimator->SetTrigger("jump");
}

void Homescreen::RaiseLevel() {
    kLevel.Add(1);
}

void Homescreen::OnEnable() {
    // Must be read before Init(), which puts the player back at this position.
    _startingPlayerPosition = _player->Position();
    Init();
}

void Homescreen::Start() {
    StartRoutine(StartupRoutine());
}

void Homescreen::Update() {
    ShowFirst(_shopNotif,
              _shopManager->IsCoinSkinAvailable() ? static_cast<int>(_shopNotif.size()) : 0);
    _currentCoinsCount->text = std::to_string(_coinSystem->CurrentMoneyCount());
}

void Homescreen::Init() {
    // A scene may be loaded again in the middle of a death's slow motion.
    Engine::Time::SetScale(1);
    SetGameMode();
    _mapGenerator->Generate(CurrentGameMode(), CurrentLevel());
    _player->PlaceAt(_startingPlayerPosition);
    _player->EnableInput(false);
    Open();
}

Routine Homescreen::StartupRoutine() {
    const Promise<> startUp = GameAds::Start();
    // Subscribes before the wait, since the menu is open already and a run may begin and end while
    // the ads are still starting.
    ListenToPlayer();
    SetGameMode();
    Log::Info("Start Waiting");
    // Waits for the promise to settle, not to succeed, so a failed start of the ads does not hold
    // back the shop or the analytics.
    co_await Until([&] { return !startUp.IsPending(); });
    Log::Info("Stop Waiting");
    _shopManager->Init();
    _trelvaneAnalytics->Init(*_player);
}

void Homescreen::ListenToPlayer() {
    _player->playerWin.Subscribe(Later(&Homescreen::OnPlayerWin));
    _player->playerDiesByBullet.Subscribe(Later(&Homescreen::OnPlayerDiesByBullet));
    _player->playerDiesByCloseAttack.Subscribe(Later(&Homescreen::OnPlayerDiesByCloseAttack));
    _player->enemyKilled.Subscribe(
        [self = Ref(*this)](const Enemy& enemy) { self->EnemyKilled(enemy); });
}

void Homescreen::RebuildLevel() {
    _cameraCinematic->ResetCameraPosition();
    // The old enemies leave the registry before the new level is generated, so the count and the
    // shooting calls reach the new ones alone. AllEnemy() is a copy, which keeps the loop valid
    // while they leave.
    for (const Ref<Enemy>& enemy : Enemy::AllEnemy()) {
        enemy->Clear();
    }
    _mapGenerator->Clear();
    _mapGenerator->Generate(CurrentGameMode(), CurrentLevel());
    // Comes after Generate(), so that it silences the new enemies.
    StopShooting();
    _player->PlaceAt(_startingPlayerPosition);
}

Routine Homescreen::StartGameRoutine() {
    co_await RealSeconds(kInputDelay);
    if (CurrentGameMode() == GameMode::BOSS) {
        ShowBossName();
        _bossFightAnimator->SetTrigger("pop");
    } else if (CurrentGameMode() == GameMode::GOLD && CurrentLevel() != 1) {
        _goldRushAnimator->SetTrigger("pop");
    }
    // The run may have ended during the delay, and then input stays off.
    _player->EnableInput(IsInRun());
}

void Homescreen::ShowBossName() {
    if (_bossName) {
        // In capitals, as the rest of the banner.
        _bossName->text = Platform::ToUpperCase(NameOfTheBoss());
        // An empty name hides its label.
        _bossName->Owner().SetActive(!_bossName->text.empty());
    }
}

void Homescreen::SetupUi() {
    ShowFirst(_currentKeyCount, GetKeyCount());
    _hudLevels[0]->text = std::to_string(CurrentLevel());
    _hudLevels[1]->text = std::to_string(CurrentLevel() + 1);
    _inGameHud->Setup(CurrentGameMode());
}

void Homescreen::Open() {
    _trelvaneAnalytics->OpenMenu();
    _level->text = fmt::format("{} / {}", CurrentLevel(), GetMaxLevel(CurrentLevel()));
}

void Homescreen::EnemyKilled(const Enemy& enemy) {
    if (CurrentGameMode() == GameMode::GOLD) {
        _dropableSystem->EnemyKilled(enemy);
    }
}

void Homescreen::OnPlayerWin() {
    // The first outcome of a run stands.
    if (!IsInRun()) {
        return;
    }
    StopShooting();
    if (CurrentLevel() == 1) {
        // Added before ShowWinnings(), which reads the pending coins for its labels.
        _coinSystem->AddPending(kFirstWinCoins);
    }
    ShowWinnings();
    _trelvaneAnalytics->WinGame(KillRatio(), _player->DashCount(), _player->AimingTimes());
    // Must follow ShowWinnings() and come before ShowProgress() and RestartGame(), which count
    // from the next level.
    RaiseLevel();
    ShowProgress(true);
    _mainAnimator->SetTrigger("win");
    _winParticles->looping = true;
    _winParticles->Play();
    _cameraCinematic->PlayWin();
    StartRoutine(RestartGame());
}

// The level is not raised, so the next start plays the same one again.
void Homescreen::OnPlayerDeath(TrelvaneAnalytics::DeathType deathType) {
    if (!IsInRun()) {
        return;
    }
    StopShooting();
    ShowLosses();
    ShowProgress(false);
    _trelvaneAnalytics->LoseGame(deathType, _player->DashCount(), _player->AimingTimes(),
                                 _mapGenerator->CurrentPlayerChunkBound());
    _mainAnimator->SetTrigger("lose");
    StartRoutine(RestartGame());
}

void Homescreen::ShowWinnings() {
    // The mode is used as an index, so both lists must hold gold, regular and boss in that order.
    ShowOnly(_victoryBttns, static_cast<int>(CurrentGameMode()));
    ShowOnly(_rewardsHolder, static_cast<int>(CurrentGameMode()));
    _tapToContinueBttn->SetActive(CurrentGameMode() != GameMode::BOSS);
    _currentPendingCoins->text = std::to_string(_coinSystem->PendingMoneyCount());
    _multiplyCoinValue->text = std::to_string(_coinSystem->PendingMoneyCount() * kWinMultiplier);
}

void Homescreen::ShowLosses() {
    // Trying again throws them away, so the lose screen shows what that costs.
    const int pending = _coinSystem->PendingMoneyCount();
    _lostPendingCoins->text = fmt::format("+{}", pending);
    _lostPendingCoins->Owner().SetActive(pending > 0);
}

void Homescreen::ShowProgress(bool victory) {
    ShowFirst(_currentKeyCount, GetKeyCount());
    _progressBarBehaviour->Play(victory, CurrentLevel(), GetKeyCount());
}

float Homescreen::KillRatio() const {
    const auto total = static_cast<float>(_totalEnemyCount);
    // The dead have left the registry, so 2 left of 8 give 1 - 0.25 = 0.75. A level that began
    // without enemies counts as fully cleared.
    return total > 0 ? 1 - static_cast<float>(Enemy::TotalEnemyCount()) / total : 1;
}

Routine Homescreen::RestartGame() {
    // Leaving the run here makes a later win or death be ignored, and lets play be clicked again.
    _stage = Stage::Menu;
    _player->EnableInput(false);
    DisposableItems::DestroyAll();
    for (const Ref<Engine::Text>& label : _levelFinished) {
        // After a win the level has been raised already, so the one just cleared is one lower.
        label->text = fmt::format("STAGE {}\r\nCLEAR!", CurrentLevel() - 1);
    }
    Open();
    co_await RealSeconds(kSecondSweepDelay);
    // Sweeps again for items that were added after the first sweep.
    DisposableItems::DestroyAll();
}

}  // namespace Trelvane::Ui
