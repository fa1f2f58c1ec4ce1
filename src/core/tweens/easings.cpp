#include "core/tweens/easings.h"

#include <cmath>
#include <iterator>

namespace Pelkor::Services::GameTools {

float Easings::Interpolate(float p, EasingFunctions function) {
    // After Linear the names come in threes, a family to each: in, out, and in and out.
    static constexpr Curve kEaseIns[] = {
        QuadraticEaseIn, CubicEaseIn,       QuarticEaseIn, QuinticEaseIn, SineEaseIn,
        CircularEaseIn,  ExponentialEaseIn, ElasticEaseIn, BackEaseIn,    BounceEaseIn};
    static_assert(static_cast<std::size_t>(EasingFunctions::BounceEaseInOut) ==
                  3 * std::size(kEaseIns));

    const auto index = static_cast<std::size_t>(function) - 1;
    if (function == EasingFunctions::Linear || index >= 3 * std::size(kEaseIns)) {
        return p;
    }
    const Curve in = kEaseIns[index / 3];
    switch (index % 3) {
        case 0:
            return in(p);
        case 1:
            return Out(in, p);
        default:
            return InOut(in, p);
    }
}

float Easings::QuadraticEaseIn(float p) {
    return p * p;
}

float Easings::CubicEaseIn(float p) {
    return p * p * p;
}

float Easings::QuarticEaseIn(float p) {
    return p * p * p * p;
}

float Easings::QuinticEaseIn(float p) {
    return p * p * p * p * p;
}

float Easings::SineEaseIn(float p) {
    return std::sin((p - 1) * HALFPI) + 1;
}

float Easings::CircularEaseIn(float p) {
    return 1 - std::sqrt(1 - p * p);
}

float Easings::ExponentialEaseIn(float p) {
    return p == 0 ? p : std::exp2(10 * (p - 1));
}

float Easings::ElasticEaseIn(float p) {
    return std::sin(13 * HALFPI * p) * std::exp2(10 * (p - 1));
}

float Easings::BackEaseIn(float p) {
    return p * p * p - p * std::sin(p * PI);
}

float Easings::BounceEaseOut(float p) {
    if (p < 4.0F / 11) {
        return 7.5625F * p * p;
    }
    if (p < 8.0F / 11) {
        return 9.075F * p * p - 9.9F * p + 3.4F;
    }
    return p < 0.9F ? 12.066482F * p * p - 19.635458F * p + 8.898061F
                    : 10.8F * p * p - 20.52F * p + 10.72F;
}

}  // namespace Pelkor::Services::GameTools
