#pragma once

#include "playtest/playthrough.h"

namespace Playtest {

/// Builds every chunk that the decks hold into a level of its own, in the environments by turns,
/// surveys it, and saves a picture of it. Only those whose names hold `only`, when it is given.
/// Throws a `Failure` when a chunk lets the player out, or bars the way to the finish.
void FrameEveryChunk(Playthrough& game, const std::string& only);

}  // namespace Playtest
