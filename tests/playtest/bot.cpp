/*
 * Plays the game through its pointer, from the menus to the end of a level. PlayLevel alternates
 * between EnterRun, which taps through screens until the player can be moved, and PlayRun, which
 * surveys the level and then dashes until the run is over. Each dash asks a fresh AimPlanner for
 * its aim, or simply drags straight ahead, depending on the style. Deadlines are in game seconds,
 * and passing one ends in a Failure, except that a run without a plan is reported as stuck.
 */
#include "playtest/bot.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/enemies/enemy.h"
#include "game/flow/homescreen.h"
#include "game/map/map_generator.h"
#include "game/player/controls.h"
#include "game/player/player.h"
#include "playtest/aim_planner.h"

namespace Playtest {
namespace {

using namespace Trelvane;
using Ui::Homescreen;

constexpr double kLongestMenu = 60;    ///< seconds
constexpr double kLongestRun = 180;    ///< seconds
constexpr double kPatience = 60;       ///< seconds that a player without a plan is stuck for
constexpr double kLookAtScreen = 0.7;  ///< seconds between two taps
constexpr double kLookAround = 0.25;   ///< seconds between a dash and the next press
constexpr double kAimTime = 0.55;      ///< seconds
constexpr float kWhimPerTry = 1.5F;    ///< in the planner's units of worth
constexpr float kSurveyMargin = 16;    ///< world units around the level's middle line
constexpr float kLongDrag = 400;       ///< reference units: more than a full aim

/// The buttons that lead on without an ad, most wanted first, by the start of their names.
constexpr std::string_view kOnwardButtons[] = {"Accept", "Continue", "Retry",      "Play", "Close",
                                               "Later",  "Chest",    "OpenChests", "Start"};

std::size_t RankOf(const Engine::SceneObject* button) {
    // A button that matches no name gets rank 9, the length of the list, so it is tapped only when
    // nothing better is on offer.
    return std::ranges::find_if(kOnwardButtons,
                                [&](auto name) { return button->Name().starts_with(name); }) -
           std::begin(kOnwardButtons);
}

Vec2 Thumb() {
    return Vec2(Engine::Screen::Size()) * Vec2(0.5F, 0.4F);
}

/// Where the finger goes for an aim.
Vec2 FingerFor(Vec2 aim) {
    // Without push controls the finger moves against the aim, as when drawing a slingshot. The aim
    // is in reference units and has to be scaled to pixels.
    return Thumb() + aim * Engine::Screen::PixelsPerUnit() * (UsesPushControls() ? 1.0F : -1.0F);
}

}  // namespace

std::vector<Engine::SceneObject*> TappableButtons() {
    std::vector<Engine::SceneObject*> buttons;
    Engine::Canvas::ForEachVisible(
        [&](Engine::SceneObject& object, const Engine::WidgetFrame& /*frame*/) {
            if (const auto* button = object.GetComponent<Engine::Button>();
                button && button->interactable) {
                buttons.push_back(&object);
            }
        });
    std::erase_if(buttons, [](const auto* button) { return !PointerDriver::CanTap(*button); });
    return buttons;
}

void Bot::EnterRun() {
    const double deadline = _game.Seconds() + kLongestMenu;
    // A popup may cover a run that has begun.
    const auto canPlay = [&] {
        return _game.Flow().IsInRun() && _game.Player().IsInputEnabled() &&
               PointerDriver::IsClear(Thumb());
    };
    while (!canPlay()) {
        _game.PlaySeconds(kLookAtScreen);
        // Asked again because the screen may have changed during the wait, and a tap is no longer
        // wanted once the run can be played.
        if (!canPlay()) {
            TapOnward();
        }
        _game.RequireNoErrors();
        if (_game.Seconds() > deadline) {
            _game.SaveShot("dead-end");
            throw Failure("no way leads from the screens into a run");
        }
    }
}

bool Bot::PlayRun(int tries) {
    RouteMap route = Survey();
    const bool isPlanning = _style == Style::Planning;
    const double deadline = _game.Seconds() + (isPlanning ? kLongestRun : kPatience);
    // Read once before the first dash, so that all pictures of this run carry the same level
    // number.
    const int level = Homescreen::CurrentLevel();
    for (int dash = 0; _game.Flow().IsInRun(); ++dash) {
        if (_game.Seconds() > deadline) {
            if (!isPlanning) {
                _isStuck = true;
                return false;
            }
            _game.SaveShot(fmt::format("level{:02}-stuck", level));
            throw Failure("the run never ends");
        }
        // Chance gains weight with each try and each dash, to break out of a loop of equal
        // choices: the first dash of the first try has a whim of 1.5, and dash 10 of the third has
        // 4.5 + 2 = 6.5. Only the first try is pictured.
        Dash(route, kWhimPerTry * static_cast<float>(tries + 1) + static_cast<float>(dash) / 5,
             tries == 0 ? fmt::format("level{:02}-aim{:02}", level, dash) : "");
        _game.RequireNoErrors();
    }
    return _game.Player().HasWon();
}

Bot::LevelReport Bot::PlayLevel() {
    LevelReport report;
    _isStuck = false;
    while (!report.isWon && !_isStuck && report.tries < kMostTries) {
        EnterRun();
        const double start = _game.Seconds();
        // PlayRun gets the number of tries before this one, so the first gets 0, while the report
        // already counts it.
        report.isWon = PlayRun(report.tries++);
        report.seconds = _game.Seconds() - start;
        report.dashes = _game.Player().DashCount();
    }
    report.isStuck = _isStuck;
    return report;
}

RouteMap Bot::Survey() const {
    const auto& chunks = Engine::FindComponent<Map::MapGenerator>()->CurrentChunkBounds();
    RouteMap route({Vec2(chunks.front().startOfChunk) - kSurveyMargin,
                    Vec2(chunks.back().endOfChunk) + kSurveyMargin},
                   _game.Player().Position());
    if (route.Leaks()) {
        throw Failure("the level's walls let the player out");
    }
    // Throws in two cases: a boss level with a finish, and any other level without one. A boss
    // level therefore leaves here with no goal, and Dash sets one.
    if (route.Finish().has_value() == (Homescreen::CurrentGameMode() == GameMode::BOSS)) {
        throw Failure(route.Finish() ? "a boss level's finish can be reached"
                                     : "the finish cannot be reached");
    }
    if (route.Finish()) {
        route.SetGoal(*route.Finish());
    }
    return route;
}

void Bot::TapOnward() {
    std::vector<Engine::SceneObject*> buttons = TappableButtons();
    if (buttons.empty()) {
        return;
    }
    // Several buttons may share the best rank, so the others are dropped and chance decides among
    // the rest. The list cannot become empty, as the best button itself stays.
    const std::size_t best = RankOf(std::ranges::min(buttons, {}, RankOf));
    std::erase_if(buttons, [&](const auto* button) { return RankOf(button) != best; });
    const Engine::SceneObject& chosen =
        *buttons[_random.Range(0, static_cast<int>(buttons.size()))];
    const std::string screen =
        fmt::format("level{:02}-screen-{}", Homescreen::CurrentLevel(), chosen.Name());
    if (_picturedScreens.insert(screen).second) {
        _game.SaveShot(screen);
    }
    _game.pointer.Tap(chosen);
}

void Bot::Dash(RouteMap& route, float whim, const std::string& shotName) {
    const auto choose = [&] {
        // Without a finish the goal is the first enemy, set again for each dash because it may
        // have moved.
        if (const auto enemies = BadGuys::Enemy::AllEnemy(); !route.Finish() && !enemies.empty()) {
            route.SetGoal(enemies.front()->Position());
        }
        return FingerFor(_style == Style::Planning
                             ? AimPlanner(_game.Player(), route, _random).Choose(whim)
                             : Vec2(0, kLongDrag));
    };
    _game.pointer.Press(Thumb());
    _game.pointer.MoveTo(FingerFor({0, kLongDrag}));
    _game.PlaySeconds(kAimTime);
    // The aim is chosen only now, after the time spent aiming, so that the planner sees enemies
    // and bullets where they are at the release and not where they were at the press.
    _game.pointer.MoveTo(choose());
    if (!shotName.empty()) {
        _game.SaveShot(shotName);
    }
    _game.pointer.Release();
    while (_game.Player().IsDashing()) {
        _game.PlayFrame();
    }
    _game.PlaySeconds(kLookAround);
}

}  // namespace Playtest
