#pragma once

#include <cmath>

#include "engine/runtime.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_router.h"

namespace Pelkor::Tools::Class {

/// Makes a press become a drag after the same distance on any screen.
class AdaptDpiDragThreshold final : public Engine::Component {
public:
    void UpdatePixelDrag(float screenDpi) const {
        State<Engine::PointerRouter>().SetDragThreshold(
            std::nearbyint(referencePixelDrag * screenDpi / static_cast<float>(referenceDpi)));
    }

    int referenceDpi = 100;
    float referencePixelDrag = 8;  ///< pixels at that density

private:
    void OnCreate() override { UpdatePixelDrag(Engine::Runtime::Current().Device().dotsPerInch); }

    BOOST_DESCRIBE_CLASS(AdaptDpiDragThreshold, (Component), (referenceDpi, referencePixelDrag), (),
                         ())
};

}  // namespace Pelkor::Tools::Class
