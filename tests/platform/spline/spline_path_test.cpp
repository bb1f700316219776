/*
 * Checks the spline geometry by itself, with no scene or runtime. Control points become a path
 * that is asked by fraction of its arc length or by distance, and a sample carries a position with
 * a forward, up and right frame. The tests use shapes whose answers are known, such as straight
 * lines and quarter circles, and then turn to sharp corners, banking, vertical stretches and bad
 * input. Travel, CalculateLength and Project are held against the same arc-length measure.
 */
#include "platform/spline/spline_path.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/spline/test_paths.h"

namespace {
using platform::ControlPointsAt;
using platform::SplineControlPoint;
using platform::SplineDirection;
using platform::SplinePath;
using platform::SplineSample;
using spline_test::kPi;

using spline_test::ExpectNear;

// The cross product also fixes handedness: up (0,1,0) and forward (0,0,1) give right (1,0,0).
// Since forward and up are shown to be perpendicular unit vectors, right needs no length check of
// its own.
void ExpectOrthonormalFrame(const SplineSample& sample) {
    EXPECT_NEAR(glm::length(sample.forward), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(sample.up), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(sample.forward, sample.up), 0.0f, 1e-4f);
    ExpectNear(sample.right, glm::cross(sample.up, sample.forward), 1e-4f, "right = up x forward");
}

TEST(SplinePathTest, UnevenlySpacedStraightLineIsArcLengthParametrised) {
    // The gaps are 1, 6, 1 and 22 units. Fraction 0.5 must give z = 15, inside the last gap;
    // counting control points would give the middle one, at z = 7.
    const SplinePath path(ControlPointsAt({{0, 0, 0}, {0, 0, 1}, {0, 0, 7}, {0, 0, 8}, {0, 0, 30}}));
    EXPECT_NEAR(path.length(), 30.0f, 1e-3f);
    for (double fraction : {0.0, 0.1, 0.25, 0.5, 0.9, 1.0}) {
        const SplineSample sample = path.Evaluate(fraction);
        ExpectNear(sample.position, glm::vec3(0, 0, 30.0f * static_cast<float>(fraction)), 1e-4f,
                   "on the line");
        ExpectNear(sample.forward, glm::vec3(0, 0, 1), 1e-4f, "forward");
        ExpectNear(sample.up, glm::vec3(0, 1, 0), 1e-4f, "up");
        ExpectNear(sample.right, glm::vec3(1, 0, 0), 1e-4f, "right");
        EXPECT_NEAR(sample.distanceFromStart, 30.0 * fraction, 1e-3);
    }
}

TEST(SplinePathTest, DenselySampledQuarterCircleHasArcLengthAndEvenPace) {
    const float radius = 100.0f;
    const SplinePath path(ControlPointsAt(spline_test::QuarterCircle(radius, 17)));
    // A quarter of the circumference is about 157.08, and the tolerance is 0.05 percent of that,
    // about 0.08 units.
    EXPECT_NEAR(path.length(), 0.5f * kPi * radius, 0.5f * kPi * radius * 5e-4f);
    for (double fraction : {0.05, 0.3, 0.5, 0.77, 0.95}) {
        const SplineSample sample = path.Evaluate(fraction);
        const float angle = std::atan2(sample.position.z, sample.position.x);
        EXPECT_NEAR(glm::length(sample.position), radius, 0.02f) << "fraction " << fraction;
        // Equal fractions must sweep equal angles, so 0.3 lies at 0.3 of the quarter turn. This
        // tests the pace; the radius check above tests the shape.
        EXPECT_NEAR(angle, 0.5f * kPi * static_cast<float>(fraction), 5e-4f) << "fraction " << fraction;
        ExpectOrthonormalFrame(sample);
    }
    // Away from the ends (whose first and last segments run on towards phantom points) the
    // direction is the circle's tangent.
    for (double fraction : {0.3, 0.5, 0.77}) {
        const float angle = 0.5f * kPi * static_cast<float>(fraction);
        // The derivative of (cos, 0, sin) with respect to the angle, which already has unit
        // length.
        ExpectNear(path.Evaluate(fraction).forward, glm::vec3(-std::sin(angle), 0.0f, std::cos(angle)), 1e-3f,
                   "forward along the circle");
    }
}

TEST(SplinePathTest, EndsAnswerTheEndPointsAndFractionsAreClamped) {
    const auto points = spline_test::Winding(12, 15.0f);
    const SplinePath path(ControlPointsAt(points));
    ExpectNear(path.Evaluate(0.0).position, points.front(), 1e-4f, "start");
    ExpectNear(path.Evaluate(1.0).position, points.back(), 1e-3f, "end");
    ExpectNear(path.Evaluate(-0.5).position, points.front(), 1e-4f, "before the start");
    ExpectNear(path.Evaluate(7.0).position, points.back(), 1e-3f, "past the end");
    // NaN compares false with everything, so a plain range clamp may let it through. It has to
    // answer the start.
    ExpectNear(path.Evaluate(std::numeric_limits<double>::quiet_NaN()).position, points.front(), 1e-4f,
               "NaN");
    ExpectNear(path.EvaluateAtDistance(-3.0f).position, points.front(), 1e-4f, "negative distance");
    ExpectNear(path.EvaluateAtDistance(path.length() + 10.0f).position, points.back(), 1e-3f,
               "distance past end");
    // The sample gives back its fraction, exactly 1 at the end.
    EXPECT_DOUBLE_EQ(path.Evaluate(1.0).fraction, 1.0);
}

TEST(SplinePathTest, PassesThroughEveryControlPoint) {
    const auto points = spline_test::Winding(10, 20.0f);
    const SplinePath path(ControlPointsAt(points));
    for (const glm::vec3& point : points) {
        // Project finds the nearest place on the path, so a distance near zero means that the
        // curve runs through the control point.
        EXPECT_LT(path.Project(point).distanceToQuery, 1e-3f);
    }
}

TEST(SplinePathTest, TightUnevenCornerDoesNotOvershoot) {
    // A long run into a one-unit jog and out again: a uniform Catmull-Rom bulges far past
    // x = 30 here; the path must stay close to the corner (it may dip a little before it).
    const SplinePath path(ControlPointsAt({{0, 0, 0}, {30, 0, 0}, {30, 0, 1}, {30, 0, 31}}));
    float maxX = 0.0f;
    float minZ = 0.0f;
    // The path is about 61 units long, so 2000 steps look at it about every 0.03 units, close
    // enough not to miss a bulge.
    for (int i = 0; i <= 2000; ++i) {
        const glm::vec3 p = path.Evaluate(i / 2000.0).position;
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
    }
    EXPECT_LT(maxX, 30.25f);
    EXPECT_GT(minZ, -1.0f);
}

TEST(SplinePathTest, AuthoredUpBanksTheFrameAndVerticalStretchesStayFinite) {
    const glm::vec3 banked = glm::normalize(glm::vec3(1, 1, 0));
    std::vector<SplineControlPoint> points = ControlPointsAt({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {0, 0, 60}});
    // Only the two middle points are banked. Fraction 0.5 is z = 30, between them, while 0.25 is z
    // = 15, on the way from the unbanked start to the first banked point, where the frame must
    // still be orthonormal.
    points[1].up = banked;
    points[2].up = banked;
    const SplinePath bankedPath(points);
    ExpectNear(bankedPath.Evaluate(0.5).up, banked, 1e-3f, "banked between two banked points");
    ExpectNear(bankedPath.Evaluate(0.0).up, glm::vec3(0, 1, 0), 1e-3f, "unbanked start");
    ExpectOrthonormalFrame(bankedPath.Evaluate(0.25));

    // Straight up a wall and on again: the wanted up runs along the path for a while.
    const SplinePath climbing(
        ControlPointsAt({{0, 0, 0}, {0, 0, 10}, {0, 10, 10}, {0, 20, 10}, {0, 20, 20}}));
    // Where the path climbs, the default up is parallel to forward. Their cross product is zero,
    // and normalising it would give NaN, so the path needs another way to choose its frame there.
    for (int i = 0; i <= 50; ++i) {
        const SplineSample sample = climbing.Evaluate(i / 50.0);
        ASSERT_TRUE(std::isfinite(sample.up.x) && std::isfinite(sample.up.y) && std::isfinite(sample.up.z));
        ExpectOrthonormalFrame(sample);
    }
}

TEST(SplinePathTest, TravelAndCalculateLengthAgree) {
    const SplinePath path(ControlPointsAt(spline_test::QuarterCircle(40.0f, 9)));
    const float length = path.length();
    struct Case {
        double from;
        float distance;
        SplineDirection direction;
        // For rows that run into an end this is the end itself: from 0.9, half the length forward
        // would be 1.4 and stops at 1.0.
        double expected;  // fraction reached
    };
    const Case cases[] = {
        {0.0, 0.25f * length, SplineDirection::Forward, 0.25},
        {0.5, 0.25f * length, SplineDirection::Backward, 0.25},
        {0.5, -0.25f * length, SplineDirection::Forward, 0.25},  // negative distance goes back
        {0.9, 0.5f * length, SplineDirection::Forward, 1.0},     // stops at the end
        {0.1, 0.5f * length, SplineDirection::Backward, 0.0},    // stops at the start
        {0.3, 0.0f, SplineDirection::Forward, 0.3},
    };
    for (const Case& c : cases) {
        const double reached = path.Travel(c.from, c.distance, c.direction);
        EXPECT_NEAR(reached, c.expected, 1e-6) << "from " << c.from << " by " << c.distance;
        const float covered = path.CalculateLength(c.from, reached);
        // Measured from the fraction really reached, so the row from 0.9 expects 0.1 of the length
        // and not the 0.5 that was asked for.
        EXPECT_NEAR(covered, std::abs(c.expected - c.from) * length, 1e-3f);
        EXPECT_FLOAT_EQ(path.CalculateLength(reached, c.from), covered) << "order does not matter";
    }
    EXPECT_FLOAT_EQ(path.CalculateLength(), length);
    // Neighbouring stretches add up: 0.2 to 0.7 and 0.7 to 1.0 together make 0.2 to 1.0.
    EXPECT_NEAR(path.CalculateLength(0.2, 0.7) + path.CalculateLength(0.7, 1.0),
                path.CalculateLength(0.2, 1.0), 1e-3f);
}

TEST(SplinePathTest, BadPointsFallBackAsDocumented) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const SplinePath none{std::vector<SplineControlPoint>{}};
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.length(), 0.0f);
    ExpectNear(none.Evaluate(0.5).position, glm::vec3(0), 0.0f, "empty path answers the origin");
    EXPECT_EQ(none.Project(glm::vec3(3, 4, 0)).fraction, 0.0);
    // With no length to travel, the answer is 0 and not the starting fraction of 0.5.
    EXPECT_EQ(none.Travel(0.5, 3.0f), 0.0);

    const SplinePath single(ControlPointsAt({{1, 2, 3}, {1, 2, 3}}));
    // empty() is true for a path without length, even though the one remaining point is still used
    // by Evaluate and Project below.
    EXPECT_TRUE(single.empty()) << "coincident points merge into one";
    ExpectNear(single.Evaluate(0.7).position, glm::vec3(1, 2, 3), 0.0f, "single point");
    EXPECT_FLOAT_EQ(single.Project(glm::vec3(1, 2, 8)).distanceToQuery, 5.0f);

    // The second point repeats the first and the third has a NaN coordinate. Both are dropped, so
    // input index 3 becomes index 1 of the two points that stay.
    std::vector<SplineControlPoint> messy = ControlPointsAt({{0, 0, 0}, {0, 0, 0}, {nan, 0, 0}, {0, 0, 10}});
    messy[3].up = glm::vec3(0.0f);
    const SplinePath cleaned(messy);
    ASSERT_EQ(cleaned.controlPoints().size(), 2u);
    EXPECT_NEAR(cleaned.length(), 10.0f, 1e-4f);
    ExpectNear(cleaned.controlPoints()[1].up, glm::vec3(0, 1, 0), 0.0f, "zero up becomes world up");
    ExpectNear(cleaned.Evaluate(0.5).position, glm::vec3(0, 0, 5), 1e-4f, "midpoint");

    const SplinePath badSpacing(ControlPointsAt({{0, 0, 0}, {0, 0, 10}}), -1.0f);
    EXPECT_NEAR(badSpacing.length(), 10.0f, 1e-4f) << "a bad sample spacing falls back to the default";
}

}  // namespace
