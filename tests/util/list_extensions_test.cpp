/*
 * Checks the vector helpers for random picks, removal, shuffling, insertion and printing. The
 * random ones draw from the shared default source, which is reseeded before each test so that
 * outcomes repeat. To show that a call drew nothing, a test copies the source beforehand and later
 * compares the next output of both.
 */
#include "util/list_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace TavloCore {
namespace {

using platform::RandomSource;

class ListExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { RandomSource::Default().Seed(1234); }

    // True when the default source has made no draw since `snapshot` was taken.
    static bool NothingDrawnSince(RandomSource snapshot) {
        // Both sources are copies, so asking them for bits advances neither the default source nor
        // the caller's snapshot.
        RandomSource probe = RandomSource::Default();
        return probe.NextBits() == snapshot.NextBits();
    }
};

TEST_F(ListExtensionsTest, RandomItemPicksEveryElementAndNothingFromAnEmptyList) {
    const std::vector<std::string> looks{"dusk", "dawn", "noon"};
    std::set<std::string> picked;
    // With three elements, 100 draws make a missed one vanishingly unlikely, and the fixed seed
    // gives the same picks on each run.
    for (int i = 0; i < 100; ++i) picked.insert(TvRandomItem(looks).value());
    EXPECT_EQ(picked, (std::set<std::string>{"dusk", "dawn", "noon"}));

    // Must be a copy: a reference would follow the default source, and the comparison would then
    // always succeed.
    const RandomSource before = RandomSource::Default();
    EXPECT_FALSE(TvRandomItem(std::vector<int>{}));
    std::vector<int> empty;
    EXPECT_FALSE(TvRandomItemRemove(empty));
    EXPECT_TRUE(NothingDrawnSince(before));
}

TEST_F(ListExtensionsTest, RandomItemRemoveTakesOutTheFirstEqualElement) {
    for (int round = 0; round < 20; ++round) {
        std::vector<int> list{1, 2, 1, 3};
        const int item = TvRandomItemRemove(list).value();
        std::vector<int> expected{1, 2, 1, 3};
        // The value 1 occurs twice. Whichever of the two was drawn, the first one goes, so {1, 2,
        // 1, 3} becomes {2, 1, 3}.
        expected.erase(std::find(expected.begin(), expected.end(), item));
        EXPECT_EQ(list, expected);
    }
}

TEST_F(ListExtensionsTest, ShuffleOfOneOrNoElementDrawsNothing) {
    const RandomSource before = RandomSource::Default();
    std::vector<int> one{42};
    TvShuffle(one);
    std::vector<int> none;
    TvShuffle(none);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_TRUE(NothingDrawnSince(before));
}

TEST_F(ListExtensionsTest, ShuffleIsAPermutationReachingEveryOrderAndRepeatsUnderASeed) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 300; ++i) {
        std::vector<int> list{1, 2, 3};
        TvShuffle(list);
        orders.insert(list);
    }
    // Three distinct elements have 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6u);

    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> second = first;
    RandomSource::Default().Seed(77);
    TvShuffle(first);
    // Without this second seeding the source would continue from where the first shuffle left it,
    // and the orders would differ.
    RandomSource::Default().Seed(77);
    TvShuffle(second);
    EXPECT_EQ(first, second);
    // Sorting must give back the starting list, which shows that the shuffle neither lost nor
    // doubled an element.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ListExtensionsTest, InsertionsRelativeToAnElement) {
    std::vector<std::string> list{"a", "b", "a"};
    TvAddToFront(list, "front");
    EXPECT_EQ(list, (std::vector<std::string>{"front", "a", "b", "a"}));

    // Only the first "a" serves as the anchor; the one at the end gets no neighbour.
    TvAddBeforeOf(list, "a", "beforeA");
    EXPECT_EQ(list, (std::vector<std::string>{"front", "beforeA", "a", "b", "a"}));

    TvAddAfterOf(list, "a", "afterA");
    EXPECT_EQ(list, (std::vector<std::string>{"front", "beforeA", "a", "afterA", "b", "a"}));

    // When the anchor is missing, both the before and the after variant insert at the front
    // instead of dropping the item.
    TvAddAfterOf(list, "absent", "x");
    EXPECT_EQ(list.front(), "x");
    TvAddBeforeOf(list, "absent", "y");
    EXPECT_EQ(list.front(), "y");
    EXPECT_EQ(list.size(), 8u);

    std::vector<int> empty;
    // An empty list has no anchor either, so the item becomes its only element.
    TvAddAfterOf(empty, 1, 2);
    EXPECT_EQ(empty, std::vector<int>{2});
}

TEST_F(ListExtensionsTest, PrintListBuildsTheBracketedText) {
    EXPECT_EQ(TvPrintList(std::vector<int>{1, 2, 3}, "levels: "), "levels: [1, 2, 3]");
    EXPECT_EQ(TvPrintList(std::vector<std::string>{"a"}), "[a]");
    EXPECT_EQ(TvPrintList(std::vector<float>{}), "[]");
    EXPECT_EQ(TvPrintList(std::vector<float>{0.5f, 2.0f}), "[0.5, 2]");
}

}  // namespace
}  // namespace TavloCore
