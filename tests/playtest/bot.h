#pragma once

#include <set>

#include "base/maths/random.h"
#include "playtest/playthrough.h"

namespace Playtest {

class RouteMap;

/// The buttons that a tap would reach now.
std::vector<Engine::SceneObject*> TappableButtons();

/// A player who may read the scene, but acts only through the pointer and takes about as long to
/// aim as a person. Throws a `Failure` where a person would be stuck.
class Bot {
public:
    static constexpr int kMostTries = 25;

    enum class Style { Planning, StraightAhead };

    struct LevelReport {
        bool isWon = false;
        bool isStuck = false;  ///< a run got nowhere, which only a player without a plan may do
        int tries = 0;
        double seconds = 0;  ///< of the last run
        int dashes = 0;      ///< in the last run
    };

    Bot(Playthrough& game, std::uint64_t seed, Style style = Style::Planning)
        : _game(game), _random(seed), _style(style) {}

    /// Taps its way through whatever screens there are until a run has begun and can be played.
    void EnterRun();

    /// Plays the present run to its outcome, and gives whether that is a win. A player who only
    /// dashes straight ahead gives up a run that goes nowhere, and tries no more.
    bool PlayRun(int tries = 0);

    /// Plays the saved level until it is won or the tries are spent.
    LevelReport PlayLevel();

    /// The level, surveyed. Throws when its walls leak or its finish is not as it should be.
    RouteMap Survey() const;

private:
    void TapOnward();
    void Dash(RouteMap& route, float whim, const std::string& shotName);

    Playthrough& _game;
    RandomGenerator _random;
    Style _style;
    bool _isStuck = false;
    std::set<std::string> _picturedScreens;
};

}  // namespace Playtest
