#pragma once

#include <array>
#include <map>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Pelkor::Tools::Extensions {

/// The kit's own named curves: progress from 0 to 1 for a time from 0 to 1.
class Interpolation {
public:
    enum class Type {
        Lin,
        Sin,
        Cos,
        Exp,
        Smooth,
        Smoother,
        Boing,
        Circle,
        Swing,
        SwingIn,
        SwingOut,
        BounceOut,
        CircleOut,
        Exp10Out,
        Swing4Out,
        SinOut,
        Swing8Out,
        Swing6Out
    };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Lin, Sin, Cos, Exp, Smooth, Smoother, Boing, Circle, Swing,
                               SwingIn, SwingOut, BounceOut, CircleOut, Exp10Out, Swing4Out, SinOut,
                               Swing8Out, Swing6Out)

    struct InterpolationParam {
        float Duration = 0.1F;  ///< seconds
        Interpolation::Type Type = Interpolation::Type::Exp;

        BOOST_DESCRIBE_CLASS(InterpolationParam, (), (Duration, Type), (), ())
    };

    using InterpolateFunc = float (*)(float);

    /// The four bounces of `BounceOut`, of which the first is entered half way.
    static constexpr std::array BouncesWidths{0.34F, 0.34F, 0.2F, 0.15F};
    static constexpr std::array BouncesHeights{1.0F, 0.26F, 0.11F, 0.03F};

    static const std::map<Type, InterpolateFunc>& Interpolations();

    /// A type without a curve is linear.
    static float Interpolate(Type interpolationType, float t);

    /// Here the time is in seconds, and may run past the duration.
    static float Interpolate(const InterpolationParam& param, float t);

    /// Stops at either end, so a curve that overshoots does not.
    static float Lerp(float t, float from, float to, const InterpolationParam& param);

    static float Lin(float t) { return t; }
    static float Sin(float t);
    static float SinOut(float t) { return Sin(t); }
    static float Cos(float t);
    static float Smooth(float t) { return Cos(t); }
    static float Exp(float t) { return t * t; }
    static float Smoother(float t) { return t * t * t * (t * (6 * t - 15) + 10); }
    static float Boing(float t);
    static float Circle(float t);
    static float CircleOut(float t);
    static float Swing(float t);
    static float SwingIn(float t) { return 1 - SwingOut(1 - t); }
    static float SwingOut(float t) { return SwingOut(t, 2); }
    static float Swing4Out(float t) { return SwingOut(t, 4); }
    static float Swing6Out(float t) { return SwingOut(t, 6); }
    static float Swing8Out(float t) { return SwingOut(t, 8); }
    static float SwingOut(float t, float rate);
    static float BounceOut(float t);
    static float Exp10Out(float t);
};

}  // namespace Pelkor::Tools::Extensions
