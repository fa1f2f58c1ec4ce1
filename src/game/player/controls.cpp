#include "game/player/controls.h"

namespace Trelvane {

bool UsesPushControls() {
    return false;
}

}  // namespace Trelvane
