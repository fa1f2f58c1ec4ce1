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
        if (i % 3 == 0) {
            EXPECT_NEAR(Easings::Interpolate(0.5F, easing), 0.5, 1e-3) << i;
        }
    }
}

TEST(Curves, EachNameGivesItsOwnEasing) {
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

TEST(Curves, ASwingOvershootsButALerpAlongItStopsAtTheTarget) {
    const Interpolation::InterpolationParam swing{2, Interpolation::Type::SwingOut};
    EXPECT_GT(Interpolation::Interpolate(swing, 1.4F), 1);
    EXPECT_FLOAT_EQ(Interpolation::Lerp(1.4F, 10, 20, swing), 20);
}

using TweenTest = KitTest;

TEST_F(TweenTest, ATweenRunsInRealTimeFromItsStartToExactlyItsTarget) {
    frameSeconds = 0.125;
    Launch();
    Engine::Time::SetScale(0);
    std::vector<int> values;
    ValueExtension::IncrementTo(
        0, -10, 0.5F, [&](int value) { values.push_back(value); }, [&] { values.push_back(99); });
    EXPECT_THAT(values, ElementsAre());
    PlaySeconds(2);
    EXPECT_THAT(values, ElementsAre(0, -2, -5, -7, -10, 99));
}

TEST(Values, PowersOfTwoAndHexBytesRefuseWhatTheyCannotHold) {
    EXPECT_EQ(ValueExtension::GetClosestPowerOf2(64), 64);
    EXPECT_EQ(ValueExtension::GetClosestPowerOf2(65), 128);
    EXPECT_ANY_THROW(ValueExtension::GetClosestPowerOf2((1 << 30) + 1));
    EXPECT_EQ(ValueExtension::ToByteArray("0A-ff"), "\x0A\xFF");
    EXPECT_ANY_THROW(ValueExtension::ToByteArray("0A-100"));
}

}  // namespace
}  // namespace Pelkor::Tools::Extensions
