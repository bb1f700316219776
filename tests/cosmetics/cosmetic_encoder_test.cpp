/*
 * Pins down the text records that carry cosmetic state, in both directions. A saved record holds a
 * name and three player flags, a remote record a name, six configuration flags and a cost, and an
 * end-game record a name, a reward flag and a level; the writer ends each with a slash. The
 * readers split a string into maps keyed by name that keep the order of the records, and they drop
 * a damaged record without losing its neighbours.
 */
#include "cosmetics/data/cosmetic_encoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Game::CosmeticEncoder;
using Game::CosmeticFlags;

// Builds the flags a saved record can carry and leaves the others at their defaults. Comparing
// whole structs with it therefore also proves that the reader set nothing else.
CosmeticFlags Saved(bool purchased, bool showed, bool unlocked) {
    CosmeticFlags flags;
    flags.purchased = purchased;
    flags.showed = showed;
    flags.unlocked = unlocked;
    return flags;
}

TEST(CosmeticEncoder, RecordsAreWrittenFieldByFieldWithTheClosingSlash) {
    CosmeticFlags flags;
    flags.purchased = true;
    flags.showed = true;
    flags.allowed = true;
    flags.available = true;
    flags.priced = true;
    // The saved record leaves out allowed, available and priced although they are set, and the
    // remote record below leaves out purchased and showed.
    EXPECT_EQ(CosmeticEncoder::GetVariationKey("Ruby", flags), "Ruby,1,1,0/");
    EXPECT_EQ(CosmeticEncoder::GetRemoteVariationKey("Ruby", flags, 250), "Ruby,1,0,1,0,0,1,250/");
    EXPECT_EQ(CosmeticEncoder::GetVariationEndGameRewardKey("Crown", true, 9), "Crown,1,9/");
    EXPECT_EQ(CosmeticEncoder::GetVariationEndGameRewardKey("Crown", false, -3), "Crown,0,-3/");
}

TEST(CosmeticEncoder, EmptyStringsParseToEmptyMaps) {
    EXPECT_TRUE(CosmeticEncoder::GetCosmeticFlags("").empty());
    EXPECT_TRUE(CosmeticEncoder::GetRemoteCosmeticFlags("").empty());
    EXPECT_TRUE(CosmeticEncoder::GetRemoteCosmeticCost("").empty());
    EXPECT_TRUE(CosmeticEncoder::TryGetVariationOrder("").endGameReward.empty());
    // A lone slash has no name and "lonely" has no field after its name, so neither makes an
    // entry.
    EXPECT_TRUE(CosmeticEncoder::GetCosmeticFlags("/").empty());
    EXPECT_TRUE(CosmeticEncoder::GetCosmeticFlags("lonely/").empty());
}

TEST(CosmeticEncoder, SavedFlagFieldsAreTrueOnlyWhenExactlyOne) {
    struct Case {
        const char* entry;
        CosmeticFlags expected;
    };
    // A field is true only when its text is exactly "1"; anything else reads as false but does not
    // drop the record. In "a, 1,1 ,1/" the spaces spoil the first two fields and the third still
    // counts. Fields missing at the end are false, and the last record may lack its slash.
    const Case cases[] = {
        {"a,1,1,1/", Saved(true, true, true)},      {"a,true,true,true/", Saved(false, false, false)},
        {"a,01,01,01/", Saved(false, false, false)}, {"a, 1,1 ,1/", Saved(false, false, true)},
        {"a,1/", Saved(true, false, false)},         {"a,0,1,0", Saved(false, true, false)},
    };
    for (const Case& c : cases) {
        const auto parsed = CosmeticEncoder::GetCosmeticFlags(c.entry);
        ASSERT_EQ(parsed.size(), 1u) << c.entry;
        EXPECT_EQ(*parsed.Find("a"), c.expected) << c.entry;
    }
}

TEST(CosmeticEncoder, TwoEntriesBackToBackKeepTheirOwnFlagsInOrder) {
    const auto parsed = CosmeticEncoder::GetCosmeticFlags("Ruby,1,0,1/Ocean,0,0,0/");
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed.begin()->first, "Ruby");
    EXPECT_EQ(*parsed.Find("Ruby"), Saved(true, false, true));
    EXPECT_EQ(*parsed.Find("Ocean"), Saved(false, false, false));
}

TEST(CosmeticEncoder, AnEncodedEntryReadsBackWithOnlyThePlayersState) {
    // Nine flags give 512 combinations, and each bit of the counter sets one of them: 5 sets the
    // first and the third. The counter also serves as the cost, so costs from 0 to 511 are read
    // back as well.
    for (int bits = 0; bits < 512; ++bits) {
        bool b[9];
        for (int i = 0; i < 9; ++i) b[i] = (bits >> i) & 1;
        const CosmeticFlags flags{b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8]};
        const auto parsed = CosmeticEncoder::GetCosmeticFlags(CosmeticEncoder::GetVariationKey("x", flags));
        EXPECT_EQ(*parsed.Find("x"), Saved(flags.purchased, flags.showed, flags.unlocked)) << bits;

        // Only the six configuration flags are copied, so the comparison fails if a remote record
        // ever carries the player's purchased, showed or unlocked state.
        CosmeticFlags config;
        config.allowed = flags.allowed;
        config.eventBased = flags.eventBased;
        config.available = flags.available;
        config.free = flags.free;
        config.rewarded = flags.rewarded;
        config.priced = flags.priced;
        const std::string remote = CosmeticEncoder::GetRemoteVariationKey("x", flags, bits);
        EXPECT_EQ(*CosmeticEncoder::GetRemoteCosmeticFlags(remote).Find("x"), config) << bits;
        EXPECT_EQ(*CosmeticEncoder::GetRemoteCosmeticCost(remote).Find("x"), bits);
    }
}

TEST(CosmeticEncoder, RepeatedNameKeepsTheFirstRecordAndSaysSo) {
    testing::internal::CaptureStderr();
    const auto parsed = CosmeticEncoder::GetCosmeticFlags("a,1,0,0/b,0,0,0/a,0,1,1/");
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(parsed.size(), 2u);
    // The later "a,0,1,1" neither replaces the first record nor is merged into it; a merge would
    // have set showed and unlocked too.
    EXPECT_EQ(*parsed.Find("a"), Saved(true, false, false));
    EXPECT_THAT(said, testing::HasSubstr("We have this key a"));
}

TEST(CosmeticEncoder, BadRemoteRecordsAreSkippedOneWarningEachAndTheOthersKept) {
    // Each bad record breaks one rule; the cost of Huge is well formed but does not fit a 32-bit
    // int, whose largest value is 2147483647. Ocean has no closing slash and must still be read,
    // with its fourth flag as free.
    const std::string remote =
        "Ruby,1,0,1,0,0,1,250/"
        "Short,1,0,1,0,0,1/"       // seven fields
        "Word,1,0,1,0,0,1,many/"   // cost not a number
        "Minus,1,0,1,0,0,1,-5/"    // negative cost
        "Huge,1,0,1,0,0,1,99999999999/"
        "Ocean,1,0,0,1,0,0,0";
    // Only the flag reader runs while stderr is captured. Reading the costs inside the capture
    // could add lines of its own and upset the count of four below.
    testing::internal::CaptureStderr();
    const auto flags = CosmeticEncoder::GetRemoteCosmeticFlags(remote);
    const std::string said = testing::internal::GetCapturedStderr();
    const auto costs = CosmeticEncoder::GetRemoteCosmeticCost(remote);
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_TRUE(flags.Contains("Ruby"));
    EXPECT_TRUE(flags.Contains("Ocean"));
    EXPECT_TRUE(flags.Find("Ocean")->free);
    EXPECT_EQ(*costs.Find("Ruby"), 250);
    EXPECT_EQ(costs.size(), 2u);
    for (const char* name : {"Short", "Word", "Minus", "Huge"}) EXPECT_THAT(said, testing::HasSubstr(name));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 4);
}

TEST(CosmeticEncoder, EndGameRecordsNeedThreeFieldsAndAWholeLevel) {
    // Bad has only two fields and the level of Word is not a number. Word's reward flag is valid
    // by itself, yet it must not appear in the reward map: a record counts as a whole or not at
    // all.
    const auto order = CosmeticEncoder::TryGetVariationOrder("Crown,1,9/Bad,1/Word,1,ten/Zebra,0,6");
    ASSERT_EQ(order.endGameReward.size(), 2u);
    EXPECT_TRUE(*order.endGameReward.Find("Crown"));
    EXPECT_EQ(*order.endGameRewardOrder.Find("Crown"), 9);
    EXPECT_FALSE(*order.endGameReward.Find("Zebra"));
    EXPECT_EQ(*order.endGameRewardOrder.Find("Zebra"), 6);
    EXPECT_FALSE(order.endGameReward.Contains("Word"));
}

}  // namespace
