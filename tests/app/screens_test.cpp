/*
 * Supplies the steps from which screen tests are built, from launching a game to tapping its
 * buttons and reading its widgets. Waiting plays frames instead of sleeping, so its limit is
 * counted in the game's own seconds. Steps that touch the game need a Launch or StartRunAt before
 * them.
 */
#include "app/screens_test.h"

#include "engine/ui/text.h"
#include "game/economy/skin_item.h"
#include "game/flow/homescreen.h"
#include "game/player/player.h"
#include "platform/key_value_store.h"
#include "playtest/bot.h"

namespace {

using Engine::SceneObject;

constexpr double kLongestWait = 10;     ///< seconds
constexpr double kDoubleTapGap = 0.15;  ///< seconds

SceneObject* FindTappable(std::string_view name) {
    const std::vector<SceneObject*> buttons = Playtest::TappableButtons();
    const auto found = std::ranges::find(buttons, name, &SceneObject::Name);
    return found != buttons.end() ? *found : nullptr;
}

}  // namespace

void ScreensTest::TearDown() {
    if (game) {
        game->RequireNoErrors();
    }
}

void ScreensTest::Launch(std::optional<int> level) {
    // Checks the previous game for errors before it is thrown away; at the first launch there is
    // none and this does nothing.
    TearDown();
    game.reset();
    options.level = level;
    // Made once and kept in the options, so a second launch goes on with the progress of the
    // first.
    if (!options.store) {
        options.store = Platform::KeyValueStore::InMemory();
    }
    game.emplace(options);
    game->ReachHome();
    game->PlaySeconds(1);
}

SceneObject& ScreensTest::AwaitButton(std::string_view name) {
    Await(name, [&] { return CanTap(name); });
    // No frame is played between the successful wait and this search, so the button is still
    // there.
    return *FindTappable(name);
}

void ScreensTest::DoubleTap(std::string_view name, double gap) {
    // The spot is measured once. The second tap lands there even if the first one has moved or
    // removed the button.
    const Vec2 spot = PointerDriver::CenterOf(AwaitButton(name));
    game->pointer.Tap(spot);
    game->PlaySeconds(gap);
    game->pointer.Tap(spot);
}

bool ScreensTest::CanTap(std::string_view name) {
    return FindTappable(name) != nullptr;
}

void ScreensTest::WatchAd(std::string_view offer) {
    DoubleTap(offer, kDoubleTapGap);
    DoubleTap("CloseAd", kDoubleTapGap);
    game->PlaySeconds(0.5);
}

void ScreensTest::AbandonAd(std::string_view offer) {
    DoubleTap(offer, kDoubleTapGap);
    DoubleTap("LeaveAdEarly", kDoubleTapGap);
    game->PlaySeconds(0.5);
}

void ScreensTest::AwaitRun() {
    Await("a run", [&] {
        // An ad may come up before the run, and it is closed whenever this check finds it.
        if (CanTap("LeaveAdEarly")) {
            Tap("LeaveAdEarly");
        }
        return game->Flow().IsInRun() && game->Player().IsInputEnabled();
    });
}

void ScreensTest::StartRunAt(int level) {
    Launch(level);
    Tap("Play");
    if (level == 1) {
        Tap("CloseTutorial");
    }
    AwaitRun();
}

void ScreensTest::Win() {
    game->Player().Win(game->Flow().CurrentGameMode() == Trelvane::GameMode::BOSS);
}

void ScreensTest::Die() {
    game->Player().HitByMeleeAttack({0, -1, 0});
}

SceneObject& ScreensTest::Widget(std::string_view path) const {
    return *Ref(game->Flow().Owner().Find(path));
}

std::string ScreensTest::TextOf(std::string_view path) const {
    return Ref(Widget(path).GetComponent<Engine::Text>())->text;
}

int ScreensTest::KeysIn(std::string_view row) const {
    // Each child of the row must have a "Key", and only the active ones count.
    return static_cast<int>(std::ranges::count_if(
        Widget(row).Children(), [](SceneObject& slot) { return slot.Find("Key")->IsActive(); }));
}

std::vector<int> ScreensTest::UnlockedSkins() {
    std::vector<int> unlocked;
    for (Trelvane::Skins::SkinItem skin; skin.skinId < kSkinCount; ++skin.skinId) {
        if (skin.IsUnlocked()) {
            unlocked.push_back(skin.skinId);
        }
    }
    return unlocked;
}

void ScreensTest::Await(std::string_view what, const std::function<bool()>& hasCome) {
    // The condition is tested before the first frame, so a wait that is already over costs no
    // time. One that begins at second 42 fails once the game has passed second 52.
    for (const double deadline = game->Seconds() + kLongestWait; !hasCome(); game->PlayFrame()) {
        if (game->Seconds() > deadline) {
            throw Playtest::Failure("waited in vain for " + std::string(what));
        }
    }
}
