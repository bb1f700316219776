/*
 * Pins down what RandomSource promises: a seed fixes the whole sequence, a copy carries the
 * current state, integer ranges leave out their upper bound and float ranges may reach both. The
 * tests seed their sources with fixed numbers, so the statistical limits below give the same
 * verdict on every run. MixedDraws flattens several kinds of draw into one vector, so two sources
 * can be compared in a single check, and IsCanonicalVersion4 judges the text form of GUIDs.
 */
#include "platform/random/random_source.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// 8-4-4-4-12 lowercase hex digits, version digit 4, variant digit one of 8, 9, a, b.
bool IsCanonicalVersion4(const std::string& guid) {
    // Checked first because the fixed indexes 14 and 19 at the end need a string of full length.
    if (guid.size() != 36) return false;
    for (size_t i = 0; i < guid.size(); ++i) {
        const char c = guid[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return guid[14] == '4' && std::string_view("89ab").find(guid[19]) != std::string_view::npos;
}

// Interleaves the kinds of draw, so a kind that used up a different amount of state would shift
// everything after it. Negative integers wrap to large unsigned values, which is fine because the
// results are only compared.
std::vector<uint64_t> MixedDraws(RandomSource& random) {
    std::vector<uint64_t> draws;
    for (int i = 0; i < 20; ++i) {
        draws.push_back(random.NextBits());
        draws.push_back(static_cast<uint64_t>(random.RangeInt(-50, 50)));
        const float f = random.RangeFloat(0.0f, 1.0f);
        draws.push_back(static_cast<uint64_t>(f * 1e6f));
    }
    for (char c : random.NewGuidText()) draws.push_back(static_cast<uint64_t>(c));
    return draws;
}

TEST(RandomSourceTest, SameSeedGivesSameDrawsAndReseedingRestarts) {
    RandomSource first(42);
    RandomSource second(42);
    const auto firstDraws = MixedDraws(first);
    EXPECT_EQ(firstDraws, MixedDraws(second));

    RandomSource other(43);
    EXPECT_NE(firstDraws, MixedDraws(other));

    // This source is well into its sequence by now, so equal draws show that Seed discards the old
    // position.
    first.Seed(42);
    EXPECT_EQ(firstDraws, MixedDraws(first));
}

TEST(RandomSourceTest, CopyContinuesTheSameSequence) {
    RandomSource original(7);
    original.NextBits();
    // Copied after one draw, so a copy that only remembered the seed would be one step behind.
    RandomSource copy = original;
    EXPECT_EQ(original.NextBits(), copy.NextBits());
    EXPECT_EQ(original.NewGuidText(), copy.NewGuidText());
}

TEST(RandomSourceTest, DefaultSourceIsOneSeedableInstance) {
    RandomSource& source = RandomSource::Default();
    EXPECT_EQ(&source, &RandomSource::Default());
    source.Seed(99);
    const uint64_t firstDraw = source.NextBits();
    RandomSource::Default().Seed(99);
    EXPECT_EQ(firstDraw, RandomSource::Default().NextBits());
}

TEST(RandomSourceTest, RangeIntIsHalfOpenAndCoversEveryValueEvenly) {
    RandomSource random(1);
    std::map<int, int> counts;
    // Six possible values, -2 to 3, share 6000 draws: about 1000 each, with 150 allowed either
    // way.
    for (int i = 0; i < 6000; ++i) ++counts[random.RangeInt(-2, 4)];
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts.begin()->first, -2);
    EXPECT_EQ(counts.rbegin()->first, 3);
    for (const auto& [value, count] : counts) {
        EXPECT_GT(count, 850) << value;
        EXPECT_LT(count, 1150) << value;
    }
}

TEST(RandomSourceTest, EmptyIntRangeAnswersMinimumWithoutDrawing) {
    RandomSource random(5);
    // The copy marks the state before the empty ranges; a hidden draw in either call would make
    // the last comparison differ.
    RandomSource untouched = random;
    EXPECT_EQ(random.RangeInt(3, 3), 3);
    EXPECT_EQ(random.RangeInt(3, -10), 3);
    EXPECT_EQ(random.NextBits(), untouched.NextBits());
}

TEST(RandomSourceTest, RangeLongHandlesTheWholeSignedRange) {
    RandomSource random(11);
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // The width of this range is 2^64 - 1, which overflows a signed 64-bit subtraction.
        const int64_t value = random.RangeLong(kMin, kMax);
        EXPECT_LT(value, kMax);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
    EXPECT_EQ(random.RangeLong(kMax - 1, kMax), kMax - 1);
}

TEST(RandomSourceTest, RangeFloatStaysWithinClosedBoundsInEitherOrder) {
    RandomSource random(3);
    // Both start beyond the opposite bound, so the first draw replaces them.
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int i = 0; i < 5000; ++i) {
        const float value = random.RangeFloat(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const float reversed = random.RangeFloat(2.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    // The outer 0.1 is a fortieth of the range's width of 4, so about 125 of the 5000 draws should
    // land there.
    EXPECT_LT(lowest, -1.4f);
    EXPECT_GT(highest, 2.4f);
    EXPECT_EQ(random.RangeFloat(4.25f, 4.25f), 4.25f);
}

TEST(RandomSourceTest, GuidTextIsVersionFourInCanonicalForm) {
    RandomSource random(2024);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = random.NewGuidText();
        EXPECT_TRUE(IsCanonicalVersion4(guid)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);

    RandomSource again(2024);
    EXPECT_EQ(again.NewGuidText(), RandomSource(2024).NewGuidText());
}

}  // namespace
}  // namespace platform
