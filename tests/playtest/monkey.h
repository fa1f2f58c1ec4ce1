#pragma once

#include "base/maths/random.h"
#include "playtest/playthrough.h"

namespace Playtest {

/// A player with no plan: random presses, drags, taps on buttons, frame times and losses of focus.
/// It throws a `Failure` as soon as something that must always hold does not.
class Monkey {
public:
    Monkey(Playthrough& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// Every so often a bot takes over for one run, which proves that no screen is a dead end and
    /// takes the monkey on to later levels. Gives the number of frames run, the bot's included.
    int Play(int frames);

private:
    bool Chance(float probability) { return _random.NextDouble() < probability; }
    Vec2 AnyPoint();
    void Act();
    void Fidget();
    void CheckRules();

    Playthrough& _game;
    RandomGenerator _random;
    int _frames = 0;
    bool _wasInRun = false;
    int _levelOfLastRun = 0;
};

}  // namespace Playtest
