#pragma once

namespace Trelvane {

/// The kind of a level. Of each five, the first is gold and the last has a boss.
enum class GameMode { GOLD, REGULAR, BOSS };

}  // namespace Trelvane
