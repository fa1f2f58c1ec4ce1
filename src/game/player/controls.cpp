/*
 * Picks the control scheme by experiment group; without an `ABTesting` instance, the player pulls
 * back to aim.
 */
#include "game/player/controls.h"

#include "analytics/experiments/ab_testing.h"

namespace Trelvane {

bool UsesPushControls() {
    using Pelkor::Services::ExternalServices::Analytics::ABTesting;
    const ABTesting* tests = ABTesting::Instance();
    return tests != nullptr && tests->GetGroup("Controls") == "Push";
}

}  // namespace Trelvane
