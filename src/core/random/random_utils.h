#pragma once

#include "base/maths/random.h"

namespace Pelkor::Tools::Class {

class RandomUtils {
public:
    /// True with the given chance, from 0 to 1, drawn from the shared generator.
    static bool RandomBool(float successRate) { return successRate >= Random::Range(0.0F, 1.0F); }
};

}  // namespace Pelkor::Tools::Class
