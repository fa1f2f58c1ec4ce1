#pragma once

namespace Trelvane {

/// Whether the aim follows the finger. Otherwise the player pulls back to aim forward.
bool UsesPushControls();

}  // namespace Trelvane
