/*
 * Checks the random int, float and enum helpers, which draw from the shared default source, seeded
 * before each test. The number helpers both write the result to their first argument and return
 * it.
 */
#include "util/random_extension.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace TavloCore {

enum class RoadLook { Plain, Striped, Neon };

// Tells the enum helper how many values to draw from, so it must change along with RoadLook. It
// stands outside the unnamed namespace because a template cannot be specialised from a nested one.
template <>
struct EnumValueCount<RoadLook> {
    static constexpr int value = 3;
};

namespace {

using platform::RandomSource;

class RandomExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { RandomSource::Default().Seed(4321); }
};

TEST_F(RandomExtensionTest, RandomIntIncludesTheUpperBoundOnlyWhenAsked) {
    std::set<int> inclusive;
    std::set<int> exclusive;
    for (int i = 0; i < 300; ++i) {
        int n = -1;
        // The macro takes n by reference, so the comparison sees the value written by the call.
        EXPECT_EQ(TvGetRandomInt(n, 2, 4), n);
        inclusive.insert(n);
        TvGetRandomInt(n, 2, 4, false);
        exclusive.insert(n);
    }
    EXPECT_EQ(inclusive, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(exclusive, (std::set<int>{2, 3}));
}

TEST_F(RandomExtensionTest, RandomIntEdgesOfTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    std::set<int> top;
    for (int i = 0; i < 100; ++i) {
        int n = 0;
        // The upper bound is included even though kMax + 1 does not fit in an int.
        top.insert(TvGetRandomInt(n, kMax - 1, kMax));
    }
    EXPECT_EQ(top, (std::set<int>{kMax - 1, kMax}));

    int n = 0;
    EXPECT_EQ(TvGetRandomInt(n, 5, 5), 5);
    // Excluding the upper bound leaves this range empty, yet the lower bound is still answered.
    EXPECT_EQ(TvGetRandomInt(n, 5, 5, false), 5);
    EXPECT_EQ(n, 5);
}

TEST_F(RandomExtensionTest, RandomFloatStaysWithinBothEnds) {
    for (int i = 0; i < 1000; ++i) {
        float f = -1.0f;
        EXPECT_EQ(TvGetRandomFloat(f, 0.25f, 0.75f), f);
        ASSERT_GE(f, 0.25f);
        ASSERT_LE(f, 0.75f);
    }
}

TEST_F(RandomExtensionTest, RandomEnumCoversTheNamedValues) {
    std::set<RoadLook> looks;
    std::set<RoadLook> firstTwo;
    for (int i = 0; i < 200; ++i) {
        looks.insert(TvGetRandomEnum<RoadLook>());
        // The explicit count replaces the specialised 3, leaving values 0 and 1.
        firstTwo.insert(TvGetRandomEnum<RoadLook, 2>());
    }
    EXPECT_EQ(looks, (std::set<RoadLook>{RoadLook::Plain, RoadLook::Striped, RoadLook::Neon}));
    EXPECT_EQ(firstTwo, (std::set<RoadLook>{RoadLook::Plain, RoadLook::Striped}));
}

TEST_F(RandomExtensionTest, SeededDefaultSourceRepeatsDraws) {
    int a = 0;
    int b = 0;
    RandomSource::Default().Seed(9);
    TvGetRandomInt(a, 0, 1000000);
    RandomSource::Default().Seed(9);
    TvGetRandomInt(b, 0, 1000000);
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace TavloCore
