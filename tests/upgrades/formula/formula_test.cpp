/*
 * Pins the numeric results of the range maps, the level formulas and the curve helpers against
 * values worked out by hand. The distinction checked most is which part of a result is bounded:
 * Map extrapolates past its input range while ClampedMap stops at the output ends. The curves hold
 * their straight-line part between the end points but let the arc term run on.
 */
#include "upgrades/formula/formula.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tavlo::Formula {
namespace {

TEST(Formula1Test, MapIsUnclampedAndClampedMapHoldsTheOutputBounds) {
    EXPECT_DOUBLE_EQ(Formula1::Map(5, 0, 10, 0, 1), 0.5);
    EXPECT_DOUBLE_EQ(Formula1::Map(15, 0, 10, 0, 1), 1.5);
    EXPECT_DOUBLE_EQ(Formula1::Map(-5, 0, 10, 0, 1), -0.5);
    // The output range may run downwards: 3 lies halfway from 2 to 4, so the result lies halfway
    // from 10 to 0.
    EXPECT_DOUBLE_EQ(Formula1::Map(3, 2, 4, 10, 0), 5.0);
    EXPECT_DOUBLE_EQ(Formula1::ClampedMap(15, 0, 10, 0, 1), 1.0);
    EXPECT_DOUBLE_EQ(Formula1::ClampedMap(-5, 0, 10, 0, 1), 0.0);
    EXPECT_DOUBLE_EQ(Formula1::ClampedMap(2.5, 0, 10, 0, 1), 0.25);
    // Computed in double: a float-precision map would lose the small step.
    EXPECT_DOUBLE_EQ(Formula1::Map(1e9 + 1, 1e9, 1e9 + 2, 0, 1), 0.5);
    // An input range of zero width gives a non-finite result rather than a fallback, so callers
    // must keep its two ends apart.
    EXPECT_FALSE(std::isfinite(Formula1::Map(1, 0, 0, 0, 1)));
}

TEST(Formula1Test, LevelFormulas) {
    EXPECT_NEAR(Formula1::OutSine(1.0f, 1.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(Formula1::OutSine(0.5f, 2.0f), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(Formula1::SquareRoot(1.0f, 4.0f), 37.0f);  // 1 + 4 + sqrt(1024)
    EXPECT_FLOAT_EQ(Formula1::SquareRoot(2.0f, 0.0f), 2.0f);
}

TEST(Formula2Test, SmoothCurveLiftsYAndClampsX) {
    const glm::vec2 start(0.0f, 1.0f);
    const glm::vec2 end(10.0f, 3.0f);
    const glm::vec2 mid = Formula2::SmoothCurve(start, end, 4.0f, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 5.0f);
    EXPECT_FLOAT_EQ(mid.y, 6.0f);  // 2 on the line + 4
    // The arc term 4*4*t - 4*4*t*t is 16 - 16 = 0 here, so the curve lands on the end point.
    const glm::vec2 atEnd = Formula2::SmoothCurve(start, end, 4.0f, 1.0f);
    EXPECT_FLOAT_EQ(atEnd.x, 10.0f);
    EXPECT_FLOAT_EQ(atEnd.y, 3.0f);
    const glm::vec2 beyond = Formula2::SmoothCurve(start, end, 4.0f, 2.0f);
    EXPECT_FLOAT_EQ(beyond.x, 10.0f);
    EXPECT_FLOAT_EQ(beyond.y, 3.0f - 32.0f);  // arc term unclamped: 4*4*2 - 4*4*4
}

TEST(Formula3Test, SmoothCurveYAtHalfwayIsTheMidpointRaisedByHeight) {
    const glm::vec3 start(0.0f, 2.0f, -4.0f);
    const glm::vec3 end(6.0f, 2.0f, 4.0f);
    const glm::vec3 mid = Formula3::SmoothCurveY(start, end, 1.5f, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 3.0f);
    EXPECT_FLOAT_EQ(mid.y, 3.5f);
    EXPECT_FLOAT_EQ(mid.z, 0.0f);
}

TEST(Formula3Test, EachVariantLiftsItsOwnAxisOnly) {
    const glm::vec3 start(0.0f, 0.0f, 0.0f);
    const glm::vec3 end(2.0f, 4.0f, 8.0f);
    const glm::vec3 x = Formula3::SmoothCurveX(start, end, 1.0f, 0.5f);
    const glm::vec3 y = Formula3::SmoothCurveY(start, end, 1.0f, 0.5f);
    const glm::vec3 z = Formula3::SmoothCurveZ(start, end, 1.0f, 0.5f);
    // The plain midpoint is (1, 2, 4), and each variant adds the height 1 to one component.
    EXPECT_EQ(x, glm::vec3(2.0f, 2.0f, 4.0f));
    EXPECT_EQ(y, glm::vec3(1.0f, 3.0f, 4.0f));
    EXPECT_EQ(z, glm::vec3(1.0f, 2.0f, 5.0f));
    // Before the start the line holds the start point while the arc dips below it.
    const glm::vec3 before = Formula3::SmoothCurveY(start, end, 1.0f, -1.0f);
    // At t = -1 the arc term is 4*(-1) - 4*1 = -8.
    EXPECT_EQ(before, glm::vec3(0.0f, -8.0f, 0.0f));
}

}  // namespace
}  // namespace Tavlo::Formula
