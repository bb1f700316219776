/*
 * Checks SplinePath::Project, which finds the point of a curve nearest to a query. Queries are
 * built from a sample at a known fraction plus an offset, so the right answer is known beforehand,
 * and random queries are compared with a dense scan of the curve. The cases cover points beside
 * the curve, beyond its ends and between two close legs, and show that a starting hint does not
 * change the answer.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/spline/spline_path.h"
#include "platform/spline/test_paths.h"

namespace {
using platform::ControlPointsAt;
using platform::SplinePath;
using platform::SplineProjection;
using platform::SplineSample;

TEST(SplineProjectionTest, PointsBesideACurveProjectToTheirFraction) {
    const SplinePath path(ControlPointsAt(spline_test::QuarterCircle(30.0f, 9)));
    struct Offset {
        float side, height;
    };
    // Both sides, straight above, and a mix of side and height. The offsets stay far below the
    // circle's radius of 30, so the sample they start from remains the nearest point of the curve.
    const Offset offsets[] = {{3.0f, 0.0f}, {-3.0f, 0.0f}, {0.0f, 2.0f}, {-2.5f, 1.0f}};
    for (double fraction : {0.02, 0.3, 0.5, 0.77, 0.98}) {
        const SplineSample sample = path.Evaluate(fraction);
        for (const Offset& offset : offsets) {
            // Right and up are perpendicular to the direction of travel, so the offset does not
            // slide the query along the path and the projection should return the same fraction.
            const glm::vec3 query = sample.position + sample.right * offset.side + sample.up * offset.height;
            const SplineProjection projection = path.Project(query);
            EXPECT_NEAR(projection.fraction, fraction, 2e-5)
                << "side " << offset.side << " height " << offset.height;
            EXPECT_LT(glm::length(projection.point - sample.position), 1e-3f);
            // The distance is the length of the offset: side -2.5 and height 1 give about 2.69.
            EXPECT_NEAR(projection.distanceToQuery, std::hypot(offset.side, offset.height), 1e-3f);
            EXPECT_NEAR(projection.distanceFromStart, fraction * path.length(), 1e-3);
        }
    }
}

TEST(SplineProjectionTest, PointsBeyondTheEndsAnswerTheEnds) {
    const SplinePath path(ControlPointsAt(spline_test::Winding(15, 12.0f)));
    const SplineSample start = path.Evaluate(0.0);
    const SplineSample end = path.Evaluate(1.0);
    // The step back along the tangent puts the query outside the path, and the small sideways part
    // keeps it off the tangent line. The start is still the nearest point.
    const SplineProjection before = path.Project(start.position - 5.0f * start.forward + 0.5f * start.right);
    // The start must come back as exactly zero; the far end is allowed a tiny rounding error.
    EXPECT_EQ(before.fraction, 0.0);
    EXPECT_LT(glm::length(before.point - start.position), 1e-4f);
    const SplineProjection after = path.Project(end.position + 5.0f * end.forward - 0.5f * end.up);
    EXPECT_NEAR(after.fraction, 1.0, 1e-9);
    EXPECT_LT(glm::length(after.point - end.position), 1e-3f);
    // A query barely outside must also give the end, not some fraction noticeably before it.
    EXPECT_NEAR(path.Project(end.position + 0.01f * end.forward).fraction, 1.0, 1e-6) << "just past the end";
}

TEST(SplineProjectionTest, HairpinLegsAreToldApart) {
    // Legs 4 units apart joined by a bend of radius 2. A point 1.5 units off a leg into the
    // gap (the path's right points into it on both legs and in the bend) is nearer its own
    // leg than the other one, though only by a unit.
    const SplinePath path(ControlPointsAt(spline_test::Hairpin(50.0f, 4.0f)));
    // The path is about 106.3 units long (50 + 6.3 + 50), so the bend covers fractions of roughly
    // 0.47 to 0.53. 0.46 and 0.54 fall on the legs just outside it, 0.5 on its top.
    for (double fraction : {0.02, 0.2, 0.4, 0.46, 0.5, 0.54, 0.6, 0.8, 0.98}) {
        const SplineSample sample = path.Evaluate(fraction);
        const SplineProjection projection = path.Project(sample.position + 1.5f * sample.right);
        EXPECT_NEAR(projection.fraction, fraction, 1e-4) << "fraction " << fraction;
        EXPECT_NEAR(projection.distanceToQuery, 1.5f, 1e-3f);
    }
}

TEST(SplineProjectionTest, AnswerIsTheGlobalNearestWhateverTheHint) {
    const SplinePath path(ControlPointsAt(spline_test::Winding(40, 10.0f)));
    // Brute force: the curve sampled every ~5 cm.
    const int bruteSamples = static_cast<int>(path.length() / 0.05f);
    // A fixed seed gives the same queries on every run, so a reported trial number can be
    // reproduced.
    uint32_t seed = 12345;
    // Linear congruential generator; unsigned overflow wraps by definition. The upper 24 bits
    // divided by 2^24 give a value from 0 up to but not including 1, which a float holds exactly.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int trial = 0; trial < 40; ++trial) {
        const SplineSample base = path.Evaluate(next());
        // Each axis moves by up to 15 units, more than the spacing of the control points, so the
        // nearest point may well lie on another stretch than the base sample.
        const glm::vec3 query =
            base.position + glm::vec3(next() - 0.5f, next() - 0.5f, next() - 0.5f) * 30.0f;
        float bruteBest = std::numeric_limits<float>::infinity();
        // The bound is inclusive so that the scan covers both ends, fractions 0 and 1.
        for (int i = 0; i <= bruteSamples; ++i) {
            bruteBest =
                std::min(bruteBest, glm::length(path.Evaluate(double(i) / bruteSamples).position - query));
        }
        const SplineProjection projection = path.Project(query);
        // One-sided on purpose: the projection can fall between two scanned samples and be nearer
        // than both, but it must not be farther than the best of them.
        EXPECT_LE(projection.distanceToQuery, bruteBest + 1e-3f) << "trial " << trial;
        EXPECT_LT(glm::length(path.Evaluate(projection.fraction).position - projection.point), 1e-3f)
            << "the answer's fraction evaluates to its point";
        // Both ends, the middle and a random place: most of these hints are far from the answer,
        // and a search that trusted them would settle on a merely local minimum.
        for (double hint : {0.0, 0.5, 1.0, double(next())}) {
            const SplineProjection hinted = path.Project(query, hint);
            EXPECT_NEAR(hinted.fraction, projection.fraction, 1e-9) << "trial " << trial << " hint " << hint;
        }
    }
}

}  // namespace
