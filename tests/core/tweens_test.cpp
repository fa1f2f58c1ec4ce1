/*
 * Pins the curves down by their values at chosen points, then checks the tweens that run over
 * frames and the helpers for powers of two and hex bytes. The expected numbers are worked out from
 * the formulas, so a curve attached to the wrong enum value shows up at once.
 */
#include "core/tweens/easings.h"
#include "core/tweens/interpolation.h"
#include "core/tweens/value_extension.h"
#include "engine/time.h"
#include "support/kit_test.h"

namespace Pelkor::Tools::Extensions {
namespace {

using Services::GameTools::Easings;
using Easing = Easings::EasingFunctions;
using testing::ElementsAre;

TEST(Curves, EveryEasingRunsFromZeroToOneAndIsHalfWayWhenItEasesBothWays) {
    for (int i = 0; i <= static_cast<int>(Easing::BounceEaseInOut); ++i) {
        const auto easing = static_cast<Easing>(i);
        EXPECT_NEAR(Easings::Interpolate(0, easing), 0, 1e-3) << i;
        EXPECT_NEAR(Easings::Interpolate(1, easing), 1, 1e-3) << i;
        // The enum runs in threes that end with the both-ways form, so 3, 6, 9 and so on must be
        // half way at 0.5, and so must 0. An easing inserted out of this pattern makes the check
        // hit the wrong curves.
        if (i % 3 == 0) {
            EXPECT_NEAR(Easings::Interpolate(0.5F, easing), 0.5, 1e-3) << i;
        }
    }
}

TEST(Curves, EachNameGivesItsOwnEasing) {
    // For example, QuadraticEaseIn gives 0.25² = 0.0625 and CubicEaseOut gives 1 - 0.75³ =
    // 0.578125. BackEaseIn first dips below zero. An unknown value falls back to the straight
    // line.
    const std::vector<std::pair<Easing, float>> atAQuarter = {
        {Easing::QuadraticEaseIn, 0.0625F},   {Easing::CubicEaseOut, 0.578125F},
        {Easing::QuarticEaseInOut, 0.03125F}, {Easing::SineEaseOut, 0.382683F},
        {Easing::CircularEaseIn, 0.031754F},  {Easing::ExponentialEaseOut, 0.823223F},
        {Easing::BackEaseIn, -0.161152F},     {Easing::BounceEaseOut, 0.472656F},
        {static_cast<Easing>(99), 0.25F}};
    for (const auto& [easing, value] : atAQuarter) {
        EXPECT_NEAR(Easings::Interpolate(0.25F, easing), value, 1e-5) << static_cast<int>(easing);
    }
}

TEST(Curves, EachTypeOfTheTableGivesItsOwnCurve) {
    using enum Interpolation::Type;
    struct Case {
        Interpolation::Type type;
        float atAQuarter;
        float atSevenTenths;
    };
    // The numbers in the names of the Out swings fit the strength s in 1 + u²((s + 1)u + s), where
    // u = t - 1. For Swing4Out at 0.25, u is -0.75 and the result is 1 + 0.5625 × 0.25 = 1.140625;
    // plain SwingOut fits s = 2. Sin and SinOut share their values, as do Cos and Smooth.
    const Case cases[] = {{Lin, 0.25F, 0.7F},
                          {Sin, 0.382683F, 0.891007F},
                          {SinOut, 0.382683F, 0.891007F},
                          {Cos, 0.076120F, 0.546010F},
                          {Smooth, 0.076120F, 0.546010F},
                          {Exp, 0.0625F, 0.49F},
                          {Smoother, 0.103516F, 0.836920F},
                          {Boing, 0.663337F, 1.022080F},
                          {Circle, 0.066987F, 0.9F},
                          {CircleOut, 0.661438F, 0.953939F},
                          {Swing, -0.125F, 1.108F},
                          {SwingIn, -0.078125F, 0.049F},
                          {SwingOut, 0.859375F, 1.099F},
                          {Swing4Out, 1.140625F, 1.225F},
                          {Swing6Out, 1.421875F, 1.351F},
                          {Swing8Out, 1.703125F, 1.477F},
                          {BounceOut, 0.812872F, 0.9791F},
                          {Exp10Out, 0.824028F, 0.993157F},
                          {static_cast<Interpolation::Type>(99), 0.25F, 0.7F}};
    for (const auto& [type, atAQuarter, atSevenTenths] : cases) {
        EXPECT_NEAR(Interpolation::Interpolate(type, 0.25F), atAQuarter, 1e-5)
            << static_cast<int>(type);
        EXPECT_NEAR(Interpolation::Interpolate(type, 0.7F), atSevenTenths, 1e-5)
            << static_cast<int>(type);
        if (type != static_cast<Interpolation::Type>(99)) {
            EXPECT_NEAR(Interpolation::Interpolate(type, 0), 0, 1e-6) << static_cast<int>(type);
            EXPECT_NEAR(Interpolation::Interpolate(type, 1), 1, 1e-6) << static_cast<int>(type);
        }
    }
    // The bounces touch the top at their ends and dip in between.
    for (const float top : {0.17F, 0.9F, 1.0F}) {
        EXPECT_FLOAT_EQ(Interpolation::BounceOut(top), 1) << top;
    }
    // This point lies between the first two tops, so a curve that merely stayed at 1 would fail
    // here.
    EXPECT_NEAR(Interpolation::BounceOut(0.34F), 0.74F, 1e-5);
}

TEST(Curves, ASwingOvershootsButALerpAlongItStopsAtTheTarget) {
    const Interpolation::InterpolationParam swing{2, Interpolation::Type::SwingOut};
    // Interpolate takes an input beyond 1 and may return more than 1, so a caller that needs to
    // stay within its range has to limit the input itself or use Lerp, which gives the target for
    // the same 1.4.
    EXPECT_GT(Interpolation::Interpolate(swing, 1.4F), 1);
    EXPECT_FLOAT_EQ(Interpolation::Lerp(1.4F, 10, 20, swing), 20);
}

using TweenTest = KitTest;

TEST_F(TweenTest, ATweenRunsInRealTimeFromItsStartToExactlyItsTarget) {
    // An eighth of a second is exact in binary, so the half second takes exactly four steps
    // without rounding errors in the time.
    frameSeconds = 0.125;
    Launch();
    Engine::Time::SetScale(0);
    std::vector<int> values;
    ValueExtension::IncrementTo(
        0, -10, 0.5F, [&](int value) { values.push_back(value); }, [&] { values.push_back(99); });
    // Starting the tween reports nothing; the first value comes with the first frame.
    EXPECT_THAT(values, ElementsAre());
    PlaySeconds(2);
    // The steps are 0, -2.5, -5, -7.5 and -10, cut towards zero to whole numbers. The completion
    // callback comes once, after the target. Since the time scale is 0 here, a tween in game time
    // would never leave its start.
    EXPECT_THAT(values, ElementsAre(0, -2, -5, -7, -10, 99));
}

TEST(Values, PowersOfTwoAndHexBytesRefuseWhatTheyCannotHold) {
    EXPECT_EQ(ValueExtension::GetClosestPowerOf2(64), 64);
    // Despite the name, the result is the next power at or above the input: 65 gives 128, although
    // 64 is nearer.
    EXPECT_EQ(ValueExtension::GetClosestPowerOf2(65), 128);
    // 2³⁰ is the largest power of two an int can hold, so one more has no answer.
    EXPECT_ANY_THROW(ValueExtension::GetClosestPowerOf2((1 << 30) + 1));
    EXPECT_EQ(ValueExtension::ToByteArray("0A-ff"), "\x0A\xFF");
    // Hex 100 is 256, one more than a byte can hold.
    EXPECT_ANY_THROW(ValueExtension::ToByteArray("0A-100"));
}

}  // namespace
}  // namespace Pelkor::Tools::Extensions
