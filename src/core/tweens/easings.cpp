#include "core/tweens/easings.h"

#include <cmath>
#include <iterator>

namespace Pelkor::Services::GameTools {

float Easings::Interpolate(float p, EasingFunctions function) {
    static constexpr Curve kCurves[] = {
        Linear,
        QuadraticEaseIn,
        QuadraticEaseOut,
        QuadraticEaseInOut,
        CubicEaseIn,
        CubicEaseOut,
        CubicEaseInOut,
        QuarticEaseIn,
        QuarticEaseOut,
        QuarticEaseInOut,
        QuinticEaseIn,
        QuinticEaseOut,
        QuinticEaseInOut,
        SineEaseIn,
        SineEaseOut,
        SineEaseInOut,
        CircularEaseIn,
        CircularEaseOut,
        CircularEaseInOut,
        ExponentialEaseIn,
        ExponentialEaseOut,
        ExponentialEaseInOut,
        ElasticEaseIn,
        ElasticEaseOut,
        ElasticEaseInOut,
        BackEaseIn,
        BackEaseOut,
        BackEaseInOut,
        BounceEaseIn,
        BounceEaseOut,
        BounceEaseInOut,
    };
    const auto index = static_cast<std::size_t>(function);
    return index < std::size(kCurves) ? kCurves[index](p) : p;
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
