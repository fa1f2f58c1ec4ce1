/*
 * Checks what the player sees or is told around a run: captions, coins, camera shake, timers, the
 * wheel and the way on after an advertisement. Most tests take a part of the arena's stage with
 * Find() and call it directly, then play time where the effect needs it. Timers follow the time
 * scale and the wheel doesn't, so the tests set the scale on purpose.
 */
#include "arena_test.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "game/camera/screen_shaker.h"
#include "game/economy/coin_system.h"
#include "game/economy/dropable_system.h"
#include "game/flow/game_ads.h"
#include "game/flow/status_animator.h"
#include "game/flow/stopwatch.h"
#include "game/flow/wheel_rotator.h"

namespace Trelvane {
namespace {

using DisplayTest = ArenaTest;

TEST_F(DisplayTest, ACaptionPraisesEachComboAndPassesOverNone) {
    auto& status = Find<StatusAnimator>();
    const Engine::Text& caption = *Ref(status.Owner().GetComponent<Engine::Text>());
    // The counts 6 and 7 stand on either side of a change of word, and 12 shows that the last word
    // holds for higher combos.
    const std::pair<int, const char*> cases[] = {{1, "good x1 !"},
                                                 {2, "excellent x2 !"},
                                                 {6, "extraordinary x6 !"},
                                                 {7, "godlike x7 !"},
                                                 {12, "godlike x12 !"}};
    for (const auto& [count, shown] : cases) {
        status.ShowCombo(count);
        EXPECT_EQ(caption.text, shown);
    }
    status.ShowCombo(0);
    status.ShowCombo(-3);
    EXPECT_EQ(caption.text, "godlike x12 !");
    status.ShowDeflect();
    EXPECT_EQ(caption.text, "deflect !");
}

TEST_F(DisplayTest, ACaptionRaisedWhileHiddenIsNotKeptForTheNextRun) {
    auto& status = Find<StatusAnimator>();
    const Engine::Animator& animator = *Ref(status.Owner().GetComponent<Engine::Animator>());
    const Engine::ParameterId show("show");
    status.Owner().SetActive(false);
    // The trigger is raised on an inactive object and must read 0 once it is active again. The
    // same call afterwards shows that it does register on an active one.
    status.ShowCombo(2);
    status.Owner().SetActive(true);
    EXPECT_EQ(animator.GetFloat(show), 0);
    status.ShowCombo(2);
    EXPECT_NE(animator.GetFloat(show), 0);
}

TEST_F(DisplayTest, CoinsCountAtOnceAndTheirBurstIsSizedByTheirNumber) {
    auto& coins = Find<Money::CoinSystem>();
    EXPECT_EQ(coins.CurrentMoneyCount(), 0);
    coins.CashInPending();
    // The default is 7, so reading 0 proves that cashing in nothing still wrote the count to the
    // store.
    EXPECT_EQ((SavedNumber{.key = "CURRENT_COIN_COUNT", .defaultValue = 7}.Get()), 0);

    auto& drops = Find<Dropable::DropableSystem>();
    const std::pair<const char*, std::pair<int, int>> cases[] = {
        {"", {3, 6}}, {"Enemy: {currentEnemyType: boss}", {10, 20}}};
    int pending = 0;
    for (const auto& [fields, particles] : cases) {
        Enemy& enemy = SpawnEnemy({0, 5}, fields);
        for (int hit = 0; hit < 3; ++hit) {
            drops.EnemyKilled(enemy);
        }
        // Three kills bring 30 coins each from an ordinary enemy and 100 each from a boss. No
        // frame is played before the count is checked, so it can't wait for the particles.
        pending += enemy.CurrentEnemyType() == Enemy::EnemyType::BOSS ? 300 : 90;
        EXPECT_EQ(coins.PendingMoneyCount(), pending);
        for (const Engine::ParticleSystem* burst :
             Engine::FindComponents<Engine::ParticleSystem>()) {
            EXPECT_EQ(std::pair(burst->bursts[0].minCount, burst->bursts[0].maxCount), particles);
        }
        // Lets these bursts die out, or the next round would find them and compare them with the
        // wrong range.
        PlaySeconds(2);
    }
}

TEST_F(DisplayTest, AShakeStartsOverFromRestWithItsNewStrength) {
    auto& shaker = Find<Camera::ScreenShaker>();
    shaker.Shake(0.2F, 0.05F);
    PlayFrames(2);
    shaker.Shake(3, 0);
    // The distance is 3 from rest. A shake that started from where the first one had moved the
    // camera would miss it.
    EXPECT_NEAR(glm::length(shaker.GetTransform().LocalPosition()), 3, 0.01);
    shaker.Stop();
    EXPECT_EQ(shaker.GetTransform().LocalPosition(), Vec3(0));
}

TEST_F(DisplayTest, AStopwatchCallsBackOnceAtItsTimeOrWhenDestroyedBefore) {
    int calls = 0;
    Timer::Stopwatch::StartWatch(2, [&] { ++calls; });
    Engine::Time::SetScale(0.5F);
    // At half speed a watch of 2 seconds needs 4 played seconds: 3.9 give 1.95 and the further 0.2
    // give 2.05.
    PlaySeconds(3.9);
    EXPECT_EQ(calls, 0);
    PlaySeconds(0.2);
    EXPECT_EQ(calls, 1);

    Timer::Stopwatch::StartWatch(60, [&] { ++calls; });
    PlayFrames();
    Engine::Destroy(Find<Timer::Stopwatch>().Owner());
    PlayFrames(3);
    // The count is 2 and not 3: destroying the watch calls back, and just once.
    EXPECT_EQ(calls, 2);
}

TEST_F(DisplayTest, AWheelComesToRestOnItsQuarterWhateverTheTimeScale) {
    auto& wheel = *Spawn("WheelRotator: {duration: 2, baseTargetAngle: 2160}")
                       .GetComponent<Ui::WheelRotator>();
    const auto pointing = [&] { return Vec2(wheel.GetTransform().LocalRotation() * Math::kRight); };
    Engine::Time::SetScale(0);
    // The base angle of 2160 is six whole turns, so index 1 rests at 90 degrees, pointing up, and
    // index 2 at 180, pointing left.
    for (const auto& [index, rest] : {std::pair(1, Vec2(0, 1)), {2, Vec2(-1, 0)}}) {
        wheel.Throw(index);
        PlaySeconds(1);
        EXPECT_GT(glm::distance(pointing(), rest), 0.1);
        PlaySeconds(1.5);
        EXPECT_NEAR(glm::distance(pointing(), rest), 0, 1e-3);
        // Turning the wheel by hand shows that it no longer sets its own rotation once it has come
        // to rest.
        wheel.GetTransform().SetLocalRotation(Math::kNoRotation);
        PlaySeconds(1);
        EXPECT_EQ(pointing(), Vec2(1, 0));
    }
}

TEST_F(DisplayTest, AnInterstitialThatTheAdsRefuseStillLetsTheFlowGoOn) {
    bool goesOn = false;
    GameAds::ShowInterstitial("end game").Then([&] { goesOn = true; });
    PlayFrames(2);
    EXPECT_TRUE(goesOn);
}

}  // namespace
}  // namespace Trelvane
