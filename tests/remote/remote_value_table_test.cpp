/*
 * Checks the table of remote keys, the text check that uses its types and ranges, and the typed
 * reads that fall back when a value breaks them. The first tests call the lookup and
 * CheckRemoteText directly, with no configuration installed. The RemoteRangeReadTest cases put
 * overrides into _config, read them through PublisherExtension or GeneralHelper, and count the
 * lines on stderr. They rely on the base fixture emptying the read caches, because a warning is
 * given once per key.
 */
#include "remote/remote_value_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/services/remote/invariant_number.h"
#include "remote/general_helper_remote.h"
#include "remote/remote_keys.h"
#include "remote_test_fixture.h"

namespace Game {
namespace {

using T = RemoteValueType;

// Every row is usable by the loader and the linter: one row per key, a range that holds its
// own default, and a default that parses as the row's type.
TEST(RemoteValueTable, EveryRowIsConsistent) {
    std::set<std::string_view> keys;
    for (const RemoteValueRow& row : RemoteValueTable()) {
        SCOPED_TRACE(std::string(row.key));
        EXPECT_TRUE(keys.insert(row.key).second) << "two rows";
        // Compares addresses: the lookup must return the table's own row, not an equal one
        // elsewhere.
        EXPECT_EQ(FindRemoteValueRow(row.key), &row);
        EXPECT_LE(row.min, row.max);
        if (row.type == T::List) EXPECT_GT(row.count, 0);
        // A row marked kAuthored has no default text to parse, so its checks end here; the key and
        // range checks above have already run.
        if (row.defaultText == kAuthored) continue;
        EXPECT_EQ(CheckRemoteText(row, row.defaultText), std::nullopt) << row.defaultText;
    }
    EXPECT_EQ(FindRemoteValueRow("v9_not_a_key"), nullptr);
}

TEST(RemoteValueTable, TextsAreCheckedAgainstTypeAndRange) {
    struct Case {
        std::string_view key;
        std::string_view text;
        bool usable;
    };
    // The same text can pass for one type and fail for another. A list tolerates blank and
    // non-numeric entries, so \"1,,2,x,3\" is usable, but a number out of range is not, as in
    // \"1,-5\". A curve needs all three values or no text at all.
    const Case cases[] = {
        {RemoteKeys::BonusStartMaxWallCount, "20", true},
        {RemoteKeys::BonusStartMaxWallCount, "100000000", false},
        {RemoteKeys::BonusStartMaxWallCount, "-1", false},
        {RemoteKeys::BonusStartMaxWallCount, "2.5", false},
        {RemoteKeys::BonusStartMaxWallCount, "lots", false},
        {RemoteKeys::BonusMoneyPerWallAmount, "2147483647", false},
        {RemoteKeys::BonusDistanceBetweenObjects, "3.4e38", false},
        {RemoteKeys::BonusDistanceBetweenObjects, "0", false},
        {RemoteKeys::BonusDistanceBetweenObjects, "12.5", true},
        {RemoteKeys::EnableFog, "TRUE", true},
        {RemoteKeys::EnableFog, "1", false},
        {RemoteKeys::StartUpgradeIncomeOverridePriceCurve, "", true},
        {RemoteKeys::StartUpgradeIncomeOverridePriceCurve, "50,10,500", true},
        {RemoteKeys::StartUpgradeIncomeOverridePriceCurve, "0,10,500", false},
        {RemoteKeys::StartUpgradeIncomeOverridePriceCurve, "2147483647,10,500", false},
        {RemoteKeys::StartUpgradeIncomeOverridePriceCurve, "50,10,1e30", false},
        {RemoteKeys::StartUpgradeIncomeOverridePriceCurve, "50,10", false},
        {RemoteKeys::GenericOfferWeightSettings, "1,,2,x,3", true},
        {RemoteKeys::GenericOfferWeightSettings, "1,-5", false},
        {RemoteKeys::OverrideLevelRoad, "anything at all", true},
    };
    for (const Case& c : cases) {
        const RemoteValueRow* row = FindRemoteValueRow(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        const std::optional<std::string> problem = CheckRemoteText(*row, c.text);
        // An empty optional means the text is usable, so !problem is compared with the expected
        // flag.
        EXPECT_EQ(!problem, c.usable) << c.key << " = '" << c.text << "': " << problem.value_or("");
        // Keeps a problem short enough for one warning line: under 80 characters.
        if (problem) EXPECT_LT(problem->size(), 80u) << *problem;
    }
}

TEST(RemoteValueTable, UnknownKeysAreNamed) {
    // The result keeps the order of the input; v0_enable_fog and mt_rate_us are not reported.
    EXPECT_EQ(UnknownRemoteKeys({"v0_enable_fog", "v0_enable_fogg", "mt_rate_us", "x"}),
              (std::vector<std::string>{"v0_enable_fogg", "x"}));
}

class RemoteRangeReadTest : public RemoteReadTest {};

// Out of range or of the wrong type: the site's default, with one warning for the key.
TEST_F(RemoteRangeReadTest, BrokenValuesFallBackToTheDefaultWithOneWarning) {
    _config.SetOverride(std::string(RemoteKeys::BonusStartMaxWallCount), "100000000");
    _config.SetOverride(std::string(RemoteKeys::BonusDistanceBetweenObjects), "3.4e38");
    _config.SetOverride(std::string(RemoteKeys::EnableFog), "yes");
    _config.SetOverride(std::string(RemoteKeys::BonusMoneyPerWallAmount), "25");
    // Capturing starts before the first read, since a warning printed earlier would be missed by
    // the count.
    testing::internal::CaptureStderr();
    EXPECT_EQ(PublisherExtension::GetRemoteInt(RemoteKeys::BonusStartMaxWallCount, 15), 15);
    EXPECT_EQ(PublisherExtension::GetRemoteFloat(RemoteKeys::BonusDistanceBetweenObjects, 10.0f), 10.0f);
    EXPECT_EQ(PublisherExtension::GetRemoteBool(RemoteKeys::EnableFog, true), true);
    // 25 is within range, so the override wins over the default 10 and nothing is printed.
    EXPECT_EQ(PublisherExtension::GetRemoteInt(RemoteKeys::BonusMoneyPerWallAmount, 10), 25);
    // Read again through the cache, and as another type: no second warning.
    EXPECT_EQ(PublisherExtension::GetRemoteInt(RemoteKeys::BonusStartMaxWallCount, 15), 15);
    // Read as a float, the same text gives its own value, 1.0e8, and not the default 15 that the
    // int read fell back to.
    EXPECT_EQ(PublisherExtension::GetRemoteFloat(RemoteKeys::BonusStartMaxWallCount, 15.0f), 1.0e8f);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    // Counting line ends counts warnings: one each for the wall count, the distance and the fog
    // switch.
    EXPECT_EQ(std::count(stderrText.begin(), stderrText.end(), '\n'), 3) << stderrText;
    EXPECT_THAT(stderrText, testing::HasSubstr("v0_bonus_start_max_wall_count = '100000000' must be from 0 to 200; "
                                               "using the default 15"));
}

TEST_F(RemoteRangeReadTest, BrokenCurvesAndListEntriesAreLeftOut) {
    _config.SetOverride(std::string(RemoteKeys::StartUpgradeIncomeOverridePriceCurve), "50,10,1e30");
    _config.SetOverride(std::string(RemoteKeys::GenericOfferWeightSettings), "1,-5,3");
    testing::internal::CaptureStderr();
    // Two keys are put in first, so that a count of 2 afterwards shows the refused curve text
    // added and removed nothing.
    platform::FloatCurve curve;
    curve.AddKey(0.0f, 1.0f);
    curve.AddKey(10.0f, 2.0f);
    EXPECT_FALSE(GeneralHelper::SetRemoteCurve(RemoteKeys::StartUpgradeIncomeOverridePriceCurve, curve, ""));
    EXPECT_EQ(curve.KeyCount(), 2);
    // Entries are keyed by their position in the text. The -5 at position 1 is left out and the 3
    // stays at 2 instead of moving up.
    EXPECT_EQ(GeneralHelper::SetRemoteVariables(RemoteKeys::GenericOfferWeightSettings, 5, ""),
              (std::map<int, float>{{0, 1.0f}, {2, 3.0f}}));
    const std::string stderrText = testing::internal::GetCapturedStderr();
    // One warning for the curve and one for the list.
    EXPECT_EQ(std::count(stderrText.begin(), stderrText.end(), '\n'), 2) << stderrText;
}

}  // namespace
}  // namespace Game
