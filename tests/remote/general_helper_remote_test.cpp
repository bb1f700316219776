/*
 * Checks how comma-separated remote text turns into curve ends and into numbered float values. A
 * test stores text in the fixture's configuration with SetOverride, calls the helper with the same
 * key and compares the whole key list or map, so a surplus entry fails as surely as a missing one.
 * The helper sees the text through read caches that the fixture empties around each test. Within
 * one test a key keeps the text of its first read, which is why the loops over cases make up a new
 * key for each case.
 */
#include "remote/general_helper_remote.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "remote/remote_keys.h"
#include "remote_test_fixture.h"

namespace Game {
namespace {

using platform::CurveKey;
using platform::FloatCurve;
using platform::TangentMode;

using GeneralHelperTest = RemoteReadTest;

FloatCurve ThreeKeyCurve() {
    FloatCurve curve;
    curve.AddKey(0.0f, 1.0f);
    curve.AddKey(20.0f, 2.0f);
    curve.AddKey(100.0f, 5.0f);
    return curve;
}

// Keeps time and value and drops tangents, so equality here says nothing about the shape between
// keys.
std::vector<std::pair<float, float>> Points(const FloatCurve& curve) {
    std::vector<std::pair<float, float>> points;
    for (const CurveKey& key : curve.Keys()) points.emplace_back(key.time, key.value);
    return points;
}

TEST_F(GeneralHelperTest, CurveOverrideReplacesTheEndKeysAndKeepsInteriorOnes) {
    // The text order is end time, start value, end value: "50,1,3" puts (0,1) and (50,3) in place
    // of the keys at 0 and 100, while (20,2) stays.
    _config.SetOverride("v0_start_upgrade_level_override_value_curve", "50,1,3");
    FloatCurve curve = ThreeKeyCurve();
    EXPECT_TRUE(GeneralHelper::SetRemoteCurve(RemoteKeys::StartUpgradeLevelOverrideValueCurve, curve, ""));
    const std::vector<std::pair<float, float>> expected{{0.0f, 1.0f}, {20.0f, 2.0f}, {50.0f, 3.0f}};
    EXPECT_EQ(Points(curve), expected);
}

TEST_F(GeneralHelperTest, MalformedCurveTextLeavesTheCurveUnchanged) {
    // Text is taken whole or not at all: blank text, a wrong number of fields, an empty or
    // non-numeric field and a fractional end time are each refused.
    const std::string texts[] = {"", "   ", "50,1", "50,x,3", "50,1,3,4", "50.5,1,3", "50,,3", "fifty,1,3"};
    int index = 0;
    for (const std::string& text : texts) {
        const std::string key = "curve_" + std::to_string(index++);
        _config.SetOverride(key, text);
        FloatCurve curve = ThreeKeyCurve();
        EXPECT_FALSE(GeneralHelper::SetRemoteCurve(key, curve)) << "'" << text << "'";
        EXPECT_EQ(Points(curve), Points(ThreeKeyCurve())) << "'" << text << "'";
    }
    FloatCurve curve = ThreeKeyCurve();
    EXPECT_FALSE(GeneralHelper::SetRemoteCurve("absent_key", curve));
    EXPECT_EQ(Points(curve), Points(ThreeKeyCurve()));
}

TEST_F(GeneralHelperTest, OverrideOnATwoKeyCurveRunsFromAAtZeroToBAtLevelL) {
    FloatCurve priceCurve(
        {CurveKey{0, 100, 0, 0, TangentMode::Free}, CurveKey{10, 900, 0, 0, TangentMode::Free}});
    // Spaces after the commas are accepted. Both old keys are ends, so both go, and level 25,
    // halfway to 50, gives 1 + (3 - 1) / 2 = 2. Level 80 lies past the last key and holds its
    // value, 3.
    _config.SetOverride("v1_end_upgrade_power_override_price_curve", "50, 1, 3");
    ASSERT_TRUE(GeneralHelper::SetRemoteCurve(RemoteKeys::EndUpgradePowerOverridePriceCurve, priceCurve));
    EXPECT_FLOAT_EQ(priceCurve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(priceCurve.Evaluate(25.0f), 2.0f);
    EXPECT_FLOAT_EQ(priceCurve.Evaluate(50.0f), 3.0f);
    EXPECT_FLOAT_EQ(priceCurve.Evaluate(80.0f), 3.0f);
}

TEST_F(GeneralHelperTest, CurveTextIsReadThroughTheCache) {
    _config.SetOverride("curve", "10,0,1");
    FloatCurve first;
    ASSERT_TRUE(GeneralHelper::SetRemoteCurve("curve", first));
    // This text is valid too, so equal curves can come only from the text kept at the first read.
    _config.SetOverride("curve", "10,5,6");
    FloatCurve second;
    ASSERT_TRUE(GeneralHelper::SetRemoteCurve("curve", second));
    EXPECT_EQ(Points(second), Points(first));
}

TEST_F(GeneralHelperTest, SetCurveRemovesFirstAndLastThenAddsTheNewEnds) {
    FloatCurve empty;
    // The arguments run start value, end value, end time, whereas the remote text puts the end
    // time first.
    GeneralHelper::SetCurve(empty, 1.0f, 4.0f, 200.0f);
    EXPECT_EQ(Points(empty), (std::vector<std::pair<float, float>>{{0.0f, 1.0f}, {200.0f, 4.0f}}));

    // A lone key is first and last at once, so it is removed and the result equals that of the
    // empty curve.
    FloatCurve single;
    single.AddKey(7.0f, 9.0f);
    GeneralHelper::SetCurve(single, 1.0f, 4.0f, 200.0f);
    EXPECT_EQ(Points(single), Points(empty));

    FloatCurve interior = ThreeKeyCurve();
    interior.AddKey(60.0f, 4.0f);
    GeneralHelper::SetCurve(interior, 0.5f, 8.0f, 150.0f);
    EXPECT_EQ(Points(interior), (std::vector<std::pair<float, float>>{
                                    {0.0f, 0.5f}, {20.0f, 2.0f}, {60.0f, 4.0f}, {150.0f, 8.0f}}));
}

TEST_F(GeneralHelperTest, ListTextGivesTheParsablePositions) {
    struct Case {
        std::string text;
        int count;
        std::map<int, float> expected;
    };
    // Map keys are positions in the text, so a skipped field leaves a gap: "2,,7" fills 0 and 2.
    // The count limits the positions read: "1,2,3" with 2 drops the 3, and a count of 0 gives an
    // empty map. A list shorter than the count just gives fewer entries.
    const Case cases[] = {
        {"2,,7", 3, {{0, 2.0f}, {2, 7.0f}}},
        {"5", 2, {{0, 5.0f}}},
        {"1,0.5", 2, {{0, 1.0f}, {1, 0.5f}}},
        {"x,2", 2, {{1, 2.0f}}},
        {"1,2,3", 2, {{0, 1.0f}, {1, 2.0f}}},
        {" 4 , -1.5e1 ", 2, {{0, 4.0f}, {1, -15.0f}}},
        {"", 2, {}},
        {"  ", 2, {}},
        {"1,2", 0, {}},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string key = "list_" + std::to_string(index++);
        _config.SetOverride(key, c.text);
        EXPECT_EQ(GeneralHelper::SetRemoteVariables(key, c.count), c.expected) << "'" << c.text << "'";
    }
    EXPECT_TRUE(GeneralHelper::SetRemoteVariables("absent_key", 2).empty());
}

TEST_F(GeneralHelperTest, ConvertToBoolIsTrueAboveZero) {
    EXPECT_TRUE(GeneralHelper::ConvertToBool(0.1f));
    EXPECT_TRUE(GeneralHelper::ConvertToBool(3.0f));
    EXPECT_FALSE(GeneralHelper::ConvertToBool(0.0f));
    EXPECT_FALSE(GeneralHelper::ConvertToBool(-1.0f));
}

}  // namespace
}  // namespace Game
