#include "core/tweens/interpolation.h"

#include <cmath>

#include "base/maths/interpolation.h"
#include "core/tweens/easings.h"

namespace Pelkor::Tools::Extensions {

using Services::GameTools::Easings;

const std::map<Interpolation::Type, Interpolation::InterpolateFunc>&
Interpolation::Interpolations() {
    static const std::map<Type, InterpolateFunc> kCurves = {
        {Type::Lin, Lin},
        {Type::Sin, Sin},
        {Type::Cos, Cos},
        {Type::Exp, Exp},
        {Type::Smooth, Smooth},
        {Type::Smoother, Smoother},
        {Type::Boing, Boing},
        {Type::Circle, Circle},
        {Type::Swing, Swing},
        {Type::SwingIn, SwingIn},
        {Type::SwingOut, SwingOut},
        {Type::BounceOut, BounceOut},
        {Type::CircleOut, CircleOut},
        {Type::Exp10Out, Exp10Out},
        {Type::Swing4Out, Swing4Out},
        {Type::SinOut, SinOut},
        {Type::Swing8Out, Swing8Out},
        {Type::Swing6Out, Swing6Out},
    };
    return kCurves;
}

float Interpolation::Interpolate(Type interpolationType, float t) {
    const auto curve = Interpolations().find(interpolationType);
    return curve == Interpolations().end() ? t : curve->second(t);
}

float Interpolation::Interpolate(const InterpolationParam& param, float t) {
    return Interpolate(param.Type, t / param.Duration);
}

float Interpolation::Lerp(float t, float from, float to, const InterpolationParam& param) {
    return Math::Lerp(from, to, Interpolate(param, t));
}

float Interpolation::Sin(float t) {
    return std::sin(t * Easings::HALFPI);
}

float Interpolation::Cos(float t) {
    return 1 - std::cos(t * Easings::HALFPI);
}

float Interpolation::Boing(float t) {
    t = Math::Clamp01(t);
    const auto turns = static_cast<float>(0.2 + 2.5 * t * t * t);
    const float wobble = std::sin(Easings::PI * t * turns) * std::pow(1 - t, 2.2F);
    return static_cast<float>((1 + 1.2 * (1 - t)) * (t + wobble));
}

float Interpolation::Circle(float t) {
    return Easings::CircularEaseInOut(t);
}

float Interpolation::CircleOut(float t) {
    return Easings::CircularEaseOut(t);
}

float Interpolation::Swing(float t) {
    constexpr float kRate = 3;
    return t <= 0.5F ? (1 - SwingOut(1 - 2 * t, kRate)) / 2 : (1 + SwingOut(2 * t - 1, kRate)) / 2;
}

float Interpolation::SwingOut(float t, float rate) {
    const float u = t - 1;
    return 1 + u * u * (rate + u * (rate + 1));
}

float Interpolation::BounceOut(float t) {
    t += BouncesWidths[0] / 2;
    for (std::size_t bounce = 0; bounce < BouncesWidths.size(); ++bounce) {
        if (t <= BouncesWidths[bounce]) {
            const float along = t / BouncesWidths[bounce];
            return 1 - 4 * BouncesHeights[bounce] * along * (1 - along);
        }
        t -= BouncesWidths[bounce];
    }
    return 1;
}

float Interpolation::Exp10Out(float t) {
    constexpr float kRest = 1.0F / 1024;  // what is left of the decay at the end
    return 1 - (std::exp2(-10 * t) - kRest) / (1 - kRest);
}

}  // namespace Pelkor::Tools::Extensions
