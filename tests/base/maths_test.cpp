/*
 * Checks angles in degrees, smoothing and curves against known results and bounds, with tolerances
 * for float rounding.
 */
#include <gtest/gtest.h>

#include "base/maths/curve.h"
#include "base/maths/interpolation.h"

TEST(MathsTest, AnglesAndRotationsAgree) {
    const Vec3 left(-1, 0, 0);
    EXPECT_FLOAT_EQ(Math::AngleFromUp(left), 90);
    EXPECT_LT(glm::distance(Math::RotationAboutZ(90) * Math::kUp, left), 1e-5F);
    EXPECT_LT(glm::distance(Math::LookRotation(Math::kUp) * Math::kForward, Math::kUp), 1e-5F);

    const Vec3 angles(20, -130, 75);
    EXPECT_LT(glm::distance(Math::ToEuler(Math::FromEuler(angles)), angles), 1e-3F);
}

TEST(MathsTest, SmoothingTakesTheShortWayRoundAndNeverPassesItsTarget) {
    // From 350 to 10 the short way is 20 degrees up, so the angle ends at 370, unwrapped. The high
    // starting velocity tempts it to overshoot.
    float angle = 350;
    float velocity = 2000;
    for (int frame = 0; frame < 60; ++frame) {
        angle = Math::SmoothDampAngle(angle, 10, velocity, 0.1F, 0.05F);
        ASSERT_GT(angle, 350);
        ASSERT_LE(angle, 370.001F);
    }
    EXPECT_NEAR(angle, 370, 0.01F);
}

TEST(MathsTest, ACurveStaysWithinItsKeys) {
    const Curve curve{{{0, 0}, {0.1F, 1}, {1, 1.1F}}};
    float last = 0;
    // Runs from -0.1 to 1.1, past both end keys. Values that never fall and end at 1.1 cannot have
    // overshot after the steep rise to the middle key.
    for (int step = -10; step <= 110; ++step) {
        const float value = curve.Evaluate(static_cast<float>(step) / 100);
        ASSERT_GE(value, last);
        last = value;
    }
    EXPECT_FLOAT_EQ(last, 1.1F);
}
