#pragma once

namespace Pelkor::Services::GameTools {

/// The standard easing equations: progress from 0 to 1 for a time from 0 to 1. Each family is one
/// curve that eases in; mirrored it eases out, and half of each eases in and out.
class Easings {
public:
    static constexpr float PI = 3.1415927F;
    static constexpr float HALFPI = 1.5707964F;

    enum class EasingFunctions {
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
        BounceEaseInOut
    };

    /// A value without a name is linear.
    static float Interpolate(float p, EasingFunctions function);

    static float Linear(float p) { return p; }

    static float QuadraticEaseIn(float p);
    static float QuadraticEaseOut(float p) { return Out(QuadraticEaseIn, p); }
    static float QuadraticEaseInOut(float p) { return InOut(QuadraticEaseIn, p); }

    static float CubicEaseIn(float p);
    static float CubicEaseOut(float p) { return Out(CubicEaseIn, p); }
    static float CubicEaseInOut(float p) { return InOut(CubicEaseIn, p); }

    static float QuarticEaseIn(float p);
    static float QuarticEaseOut(float p) { return Out(QuarticEaseIn, p); }
    static float QuarticEaseInOut(float p) { return InOut(QuarticEaseIn, p); }

    static float QuinticEaseIn(float p);
    static float QuinticEaseOut(float p) { return Out(QuinticEaseIn, p); }
    static float QuinticEaseInOut(float p) { return InOut(QuinticEaseIn, p); }

    static float SineEaseIn(float p);
    static float SineEaseOut(float p) { return Out(SineEaseIn, p); }
    static float SineEaseInOut(float p) { return InOut(SineEaseIn, p); }

    static float CircularEaseIn(float p);
    static float CircularEaseOut(float p) { return Out(CircularEaseIn, p); }
    static float CircularEaseInOut(float p) { return InOut(CircularEaseIn, p); }

    static float ExponentialEaseIn(float p);
    static float ExponentialEaseOut(float p) { return Out(ExponentialEaseIn, p); }
    static float ExponentialEaseInOut(float p) { return InOut(ExponentialEaseIn, p); }

    static float ElasticEaseIn(float p);
    static float ElasticEaseOut(float p) { return Out(ElasticEaseIn, p); }
    static float ElasticEaseInOut(float p) { return InOut(ElasticEaseIn, p); }

    static float BackEaseIn(float p);
    static float BackEaseOut(float p) { return Out(BackEaseIn, p); }
    static float BackEaseInOut(float p) { return InOut(BackEaseIn, p); }

    static float BounceEaseIn(float p) { return Out(BounceEaseOut, p); }
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p) { return InOut(BounceEaseIn, p); }

private:
    using Curve = float (*)(float);

    static float Out(Curve in, float p) { return 1 - in(1 - p); }
    static float InOut(Curve in, float p) {
        return p < 0.5F ? in(2 * p) / 2 : 1 - in(2 - 2 * p) / 2;
    }
};

}  // namespace Pelkor::Services::GameTools
