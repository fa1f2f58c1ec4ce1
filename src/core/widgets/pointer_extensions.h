#pragma once

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"

namespace Pelkor::Tools::Extensions {

class PointerExtensions {
public:
    /// Whether a button lies under the pointer, on top or not.
    static bool IsTouchOverUIObject() {
        using namespace Engine;
        return std::ranges::any_of(PointerRouter::CastAll(Pointer::Position()),
                                   [](const PointerRouter::Hit& hit) {
                                       return hit.object->GetComponent<Button>() != nullptr;
                                   });
    }
};

}  // namespace Pelkor::Tools::Extensions
