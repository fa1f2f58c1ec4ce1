#pragma once

#include "playtest/playthrough.h"

namespace Playtest {

/// Saves a picture of every chunk that the decks hold, each framed in a level of its own, in the
/// environments by turns. Only those whose names hold `only`, when it is given.
void FrameEveryChunk(Playthrough& game, const std::string& only);

}  // namespace Playtest
