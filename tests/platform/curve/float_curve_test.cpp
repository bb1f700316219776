/*
 * Pins down how a curve stores its keys and turns them into values. Keys stay sorted by time,
 * neighbours are joined by cubic Hermite segments, and the end values hold outside the range. Keys
 * added by time and value get tangents derived from their neighbours, while Free keys keep the
 * ones they were given. The expected numbers are worked out by hand, so a change to the tangent
 * rule or the interpolation shows up directly.
 */
#include "platform/curve/float_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

CurveKey FreeKey(float time, float value, float inTangent, float outTangent) {
    return CurveKey{time, value, inTangent, outTangent, TangentMode::Free};
}

TEST(FloatCurveTest, EmptyCurveIsZeroAndALoneKeyHoldsEverywhere) {
    FloatCurve curve;
    EXPECT_EQ(curve.Evaluate(3.0f), 0.0f);
    curve.AddKey(5.0f, 7.0f);
    EXPECT_EQ(curve.Evaluate(-100.0f), 7.0f);
    EXPECT_EQ(curve.Evaluate(5.0f), 7.0f);
    EXPECT_EQ(curve.Evaluate(100.0f), 7.0f);
    EXPECT_EQ(curve.Key(0).inTangent, 0.0f);
}

TEST(FloatCurveTest, TwoAutoKeysGiveTheStraightLineAndHoldOutside) {
    FloatCurve curve;
    curve.AddKey(50.0f, 3.0f);
    // Added after the later key, so the result must not depend on insertion order. The slope is (3
    // - 1) / 50 = 0.04, so time 12.5 gives 1 + 0.5 = 1.5.
    curve.AddKey(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(12.5f), 1.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(25.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(50.0f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(80.0f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-5.0f), 1.0f);
}

TEST(FloatCurveTest, HermiteSegmentFollowsFreeTangents) {
    // Flat ends give the smoothstep shape; unit slopes on a unit rise give the straight line.
    FloatCurve flat({FreeKey(0, 0, 0, 0), FreeKey(1, 1, 0, 0)});
    // Flat ends reduce the segment to 3t^2 - 2t^3; at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);

    FloatCurve sloped({FreeKey(0, 0, 1, 1), FreeKey(1, 1, 1, 1)});
    EXPECT_FLOAT_EQ(sloped.Evaluate(0.25f), 0.25f);

    // Tangents are per time unit: the same shape stretched over 10 units.
    FloatCurve stretched({FreeKey(0, 0, 0.1f, 0.1f), FreeKey(10, 1, 0.1f, 0.1f)});
    // Time 2.5 is a quarter of the segment, and a slope of 0.1 over 10 units equals a slope of 1
    // over one unit.
    EXPECT_FLOAT_EQ(stretched.Evaluate(2.5f), 0.25f);

    // Only the left key's out tangent and the right key's in tangent shape the segment.
    FloatCurve outerTangentsOnly({FreeKey(0, 0, 99, 0), FreeKey(1, 0, 0, -99)});
    // If the left key's in tangent of 99 leaked in, the value here would be about 13.9 instead of
    // 0.
    EXPECT_FLOAT_EQ(outerTangentsOnly.Evaluate(0.25f), 0.0f);
    EXPECT_FLOAT_EQ(outerTangentsOnly.Evaluate(0.75f), 0.0f);
}

TEST(FloatCurveTest, AutoTangentsFollowNeighboursAndAreRecomputedAfterChanges) {
    FloatCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(2.0f, 4.0f);
    // Lands between the other two, so both end keys must change as well. The middle slope is (4 -
    // 0) / (2 - 0) = 2, and the last key's is (4 - 1) / (2 - 1) = 3.
    curve.AddKey(1.0f, 1.0f);
    ASSERT_EQ(curve.KeyCount(), 3u);
    EXPECT_FLOAT_EQ(curve.Key(0).outTangent, 1.0f);  // towards (1, 1)
    EXPECT_FLOAT_EQ(curve.Key(1).inTangent, 2.0f);   // through (0, 0) and (2, 4)
    EXPECT_FLOAT_EQ(curve.Key(1).outTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve.Key(2).inTangent, 3.0f);  // from (1, 1)

    // The middle key becomes the last one, so its slope now comes from (0, 0) alone and drops from
    // 2 to 1.
    ASSERT_TRUE(curve.RemoveKey(2));
    EXPECT_FLOAT_EQ(curve.Key(1).inTangent, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
}

TEST(FloatCurveTest, FreeKeysKeepTheirTangentsWhenNeighboursChange) {
    FloatCurve curve({FreeKey(0, 0, 0, 0), FreeKey(10, 5, 0, 0)});
    curve.AddKey(5.0f, 1.0f);
    EXPECT_EQ(curve.Key(0).outTangent, 0.0f);
    EXPECT_EQ(curve.Key(2).inTangent, 0.0f);
    // The new key is automatic even between Free ones: (5 - 0) / (10 - 0) = 0.5.
    EXPECT_FLOAT_EQ(curve.Key(1).outTangent, 0.5f);
}

TEST(FloatCurveTest, KeysStaySortedAndAnEqualTimeReplaces) {
    FloatCurve curve;
    // The return value is the index where the key landed. The second key goes in front of the
    // first, so both calls return 0.
    EXPECT_EQ(curve.AddKey(10.0f, 1.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 2.0f), 0);
    EXPECT_EQ(curve.AddKey(5.0f, 3.0f), 1);
    EXPECT_EQ(curve.AddKey(5.0f, 4.0f), 1);
    ASSERT_EQ(curve.KeyCount(), 3u);
    EXPECT_EQ(curve.Key(0).time, 0.0f);
    EXPECT_EQ(curve.Key(1).value, 4.0f);
    EXPECT_EQ(curve.Key(2).time, 10.0f);
}

TEST(FloatCurveTest, RefusesNonFiniteKeysAndMissingIndices) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    FloatCurve curve;
    curve.AddKey(0.0f, 1.0f);
    // A NaN time has no place in a sorted list. A refused key returns -1 and leaves the curve as
    // it was.
    EXPECT_EQ(curve.AddKey(kNaN, 1.0f), -1);
    EXPECT_EQ(curve.AddKey(1.0f, kInf), -1);
    EXPECT_EQ(curve.AddKey(FreeKey(1, 1, kInf, 0)), -1);
    EXPECT_EQ(curve.KeyCount(), 1u);
    EXPECT_FALSE(curve.RemoveKey(1));
    EXPECT_EQ(curve.KeyCount(), 1u);
    EXPECT_EQ(curve.Evaluate(kNaN), 1.0f);
}

}  // namespace
}  // namespace platform
