/*
 * Feeds random input to the game and checks a few rules after every frame. Play acts, runs a frame
 * of random length, and at intervals hands over to a bot for one run. The rules are checked from a
 * hook around the game's frame, so they hold for the bot's frames too. The level at the start of
 * the last run is the state that ties one check to the next.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include "core/storage/data_save.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/screen.h"
#include "game/flow/homescreen.h"
#include "game/map/arena.h"
#include "game/player/player.h"
#include "playtest/bot.h"

namespace Playtest {
namespace {

using Phase = Platform::PointerEvent::Phase;
using Trelvane::Ui::Homescreen;

constexpr int kFramesBetweenBotRuns = 3000;
constexpr float kLookForWalls = 1000;  ///< world units

/// Inside the arena there is a wall in every direction, and none underfoot.
bool IsInArena(Vec2 point) {
    using namespace Trelvane::Arena;
    const auto underfoot = Engine::Physics::Overlapping(Engine::Shape::Circle(point, 1e-4F));
    const auto isWall = [](const Engine::Collider* each) { return each->HasTag(kWallTag); };
    const auto hasWallTowards = [&](float degrees) {
        return FirstWall({point, Math::DirectionAt(degrees), kLookForWalls}).has_value();
    };
    return std::ranges::none_of(underfoot, isWall) &&
           std::ranges::all_of(std::array{0.0F, 90.0F, 180.0F, 270.0F}, hasWallTowards);
}

}  // namespace

int Monkey::Play(int frames) {
    _levelOfLastRun = Homescreen::CurrentLevel();
    // The hook replaces the plain frame for as long as Play lasts. It captures this monkey, so it
    // must be taken out again before the monkey goes away.
    _game.runFrame = [this] {
        _game.Runtime().RunFrame();
        ++_frames;
        CheckRules();
    };
    for (int random = 1; random <= frames; ++random) {
        Act();
        const bool isLongFrame = Chance(0.01F);
        _game.PlayFrame(isLongFrame ? _random.Range(0.0F, 2.0F) : _random.Range(0.0F, 0.05F));
        // For 7000 frames the bot plays after 3000, 6000 and 7000. Focus and pointer are put right
        // first, since the monkey may have left the game without focus or with a finger down.
        if (random % kFramesBetweenBotRuns == 0 || random == frames) {
            _game.Runtime().SetFocus(true);
            _game.pointer.Release();
            Bot bot(_game, _random.NextBits());
            bot.EnterRun();
            bot.PlayRun();
        }
    }
    _game.runFrame = nullptr;
    return _frames;
}

Vec2 Monkey::AnyPoint() {
    return Vec2(Engine::Screen::Size()) *
           Vec2{_random.Range(-0.1F, 1.1F), _random.Range(-0.1F, 1.1F)};
}

void Monkey::Act() {
    Engine::Runtime& runtime = _game.Runtime();
    // Focus is lost about once in 500 turns and comes back after about 5, so that most of the play
    // happens with it.
    if (Chance(runtime.HasFocus() ? 0.002F : 0.2F)) {
        runtime.SetFocus(!runtime.HasFocus());
    }
    if (Chance(0.0005F)) {
        Engine::Screen::SetSize({_random.Range(135, 1400), _random.Range(240, 1400)});
    }
    if (Chance(0.02F)) {
        if (const auto buttons = TappableButtons(); !buttons.empty()) {
            const Vec2 target = PointerDriver::CenterOf(
                *buttons[_random.Range(0, static_cast<int>(buttons.size()))]);
            for (int taps = _random.Range(1, 3); taps > 0; --taps) {
                // The taps are fed with no frame between them, so that a button may be hit again
                // before the game has acted on the first tap.
                Engine::Pointer::Feed({Phase::Down, target});
                Engine::Pointer::Feed({Phase::Up, target});
            }
        }
    }
    while (Chance(0.2F)) {
        Fidget();
    }
}

void Monkey::Fidget() {
    // Move stands twice to make up half of the events. Nothing keeps them in order, so an Up may
    // come without a Down.
    constexpr Phase kPhases[] = {Phase::Down, Phase::Move, Phase::Move, Phase::Up};
    Engine::Pointer::Feed(
        {kPhases[_random.Range(0, static_cast<int>(std::size(kPhases)))], AnyPoint()});
}

void Monkey::CheckRules() {
    _game.RequireNoErrors();
    const int level = Homescreen::CurrentLevel();
    // If the last run began on level 4, then 4 and 5 pass, while 3 and 6 throw.
    if (level < _levelOfLastRun || level > _levelOfLastRun + 1) {
        throw Failure(fmt::format("frame {}: one run took the level from {} to {}", _frames,
                                  _levelOfLastRun, level));
    }
    // The exchange gives the old state and stores the new one, so this holds only in the frame in
    // which a run begins. Until then a win may already show as one level more.
    if (!std::exchange(_wasInRun, _game.Flow().IsInRun()) && _wasInRun) {
        _levelOfLastRun = level;
    }
    if (Pelkor::Services::CustomUserData::DataSave::Get("CURRENT_COIN_COUNT", 0) < 0) {
        throw Failure(fmt::format("frame {}: the balance is negative", _frames));
    }
    if (const Vec2 position = _game.Player().Position(); !IsInArena(position)) {
        throw Failure(
            fmt::format("frame {}: the player is outside the arena of level {}, at {}, {}", _frames,
                        level, position.x, position.y));
    }
}

}  // namespace Playtest
