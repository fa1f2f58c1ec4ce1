#pragma once

#include "base/maths/interpolation.h"

namespace Trelvane {

/// A phase that runs from 0 to 1 and back, over and over.
struct Swing {
    void Advance(float step) {
        ratio = Math::Clamp01(ratio + step * dir);
        if (ratio == 0 || ratio == 1) {
            dir = -dir;
        }
    }

    float ratio = 0;
    float dir = 1;  ///< 1 or -1
};

}  // namespace Trelvane
