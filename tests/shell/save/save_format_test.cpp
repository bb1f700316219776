/*
 * Pins the JSON form of the save record in both directions, without touching files. Writing puts
 * the members in a fixed order; reading starts from a default record and fills in what it can.
 * Members that are missing or of the wrong type therefore keep their defaults, and the wrong ones
 * are also listed by path. One field, the queue of previous levels, is deliberately left out of
 * the text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/storage/json_text.h"
#include "shell/save/active_save_data.h"
#include "shell/save/save_record_json.h"

namespace {

using Game::ActiveSaveData;
using Game::SaveJsonReader;

std::string Compact(const ActiveSaveData& data) {
    return platform::ToCompactJson(Game::ToSaveJson(data));
}

// The reader fills a default-built record, so whatever it skips keeps its default. Text that is
// not JSON at all throws in parse and never reaches the reader.
ActiveSaveData Read(const std::string& json, std::vector<std::string>* mismatched = nullptr) {
    ActiveSaveData data;
    SaveJsonReader reader;
    reader.ReadRecord(nlohmann::json::parse(json), data);
    if (mismatched) *mismatched = reader.mismatchedMembers();
    return data;
}

// Zero, false or empty throughout, except lastGenericOfferShownLevelNumber, which starts at -1.
constexpr const char* kFreshRecord =
    "{\"levelNumber\":0,\"levelIndex\":0,\"score\":0,\"isRandom\":false,\"allUpgradeSaveDataList\":[],"
    "\"zoneSaveDataList\":[],\"gameVersion\":\"\",\"hapticDisabled\":false,\"soundDisabled\":false,"
    "\"startUpgradeIncomeLevel\":0,\"startUpgradeLevelValueLevel\":0,\"startIncomeRewardedLevel\":0,"
    "\"startValueRewardedLevel\":0,\"levelEndRewardProgress\":0,\"ratingPopupShown\":false,"
    "\"ratingPopupShownSecondTime\":false,\"playedRandomLevelCount\":0,\"highScore\":0,\"highDistance\":0,"
    "\"levelEndCompleteCount\":0,\"endUpgradeShieldLevel\":0,\"endUpgradePowerLevel\":0,"
    "\"endShieldedRewardedLevel\":0,\"endPowerRewardedLevel\":0,\"endPowerFreebieCollected\":false,"
    "\"endShieldFreebieCollected\":false,\"startLevelFreebieCollected\":false,"
    "\"startIncomeFreebieCollected\":false,\"remoteStoreForceLevels\":\"\","
    "\"lastGenericOfferShownLevelNumber\":-1,\"gameModesOffered\":false}";

TEST(SaveFormatTest, FreshRecordIsWrittenMemberByMemberInFieldOrder) {
    EXPECT_EQ(Compact(ActiveSaveData{}), kFreshRecord);
}

// Fields are set away from their defaults so that a member lost in writing or reading shows up in
// the comparison. The score is the largest 32-bit value, and 123.45 has no exact binary form.
ActiveSaveData PlayedRecord() {
    ActiveSaveData data;
    data.SetLevelNumber(41);
    data.SetLevelIndex(7);
    data.SetScore(2147483647);
    data.SetIsRandom(true);
    data.SetUpgrade({"StartLevel", 3, 2});
    // The quotes must be escaped in the text, while the two-byte UTF-8 character must pass through
    // unchanged.
    data.SetUpgrade({"Income \"x\" \xC3\xA9", 1, 0});
    data.zoneSaveDataList.push_back({"zone-1", "old", true, 250, false});
    data.gameVersion = "0.1.0";
    data.hapticDisabled = true;
    data.highScore = 12;
    data.highDistance = 123.45f;
    data.ratingPopupShownSecondTime = true;
    data.remoteStoreForceLevels = "5,12,";
    data.lastGenericOfferShownLevelNumber = 30;
    data.gameModesOffered = true;
    return data;
}

TEST(SaveFormatTest, RecordsRoundTripExceptThePreviousLevelQueue) {
    ActiveSaveData written = PlayedRecord();
    std::queue<int32_t> previous;
    previous.push(3);
    previous.push(4);
    written.SetPreviousLevelList(previous);

    const std::string text = Compact(written);
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("previousLevelIndexList")));
    EXPECT_THAT(text, testing::HasSubstr(
                          "\"allUpgradeSaveDataList\":[{\"upgradeKeyName\":\"StartLevel\",\"upgradeLevel\":3,"
                          "\"upgradePurchaseCount\":2},{\"upgradeKeyName\":\"Income \\\"x\\\" \xC3\xA9\""));
    EXPECT_THAT(text, testing::HasSubstr("\"zoneSaveDataList\":[{\"ID\":\"zone-1\",\"OldID\":\"old\","
                                         "\"IsPurchased\":true,\"currentCost\":250,\"IsOpen\":false}]"));

    std::vector<std::string> mismatched;
    const ActiveSaveData read = Read(text, &mismatched);
    EXPECT_TRUE(mismatched.empty());
    EXPECT_TRUE(read.previousLevelIndexList.empty());
    // The queue was never written, so it is emptied here before the two records are compared as a
    // whole.
    written.previousLevelIndexList = {};
    EXPECT_EQ(read, written);
}

// Whole values are written without a decimal point, and -0.0 loses its sign. 0.1f must not be
// widened to double first, which would print 0.10000000149011612. 1e20 is whole as well but lies
// beyond the 64-bit integer range and appears as 1e+20. NaN and infinity have no JSON number, so 0
// is written for them.
TEST(SaveFormatTest, HighDistanceIsAnIntegerWhenWholeElseTheShortestFloatText) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {12.0f, "12"},
        {-3.0f, "-3"},
        {0.1f, "0.1"},
        {2.5f, "2.5"},
        {123.45f, "123.45"},
        {1e20f, "1e+20"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const auto& c : cases) {
        ActiveSaveData data;
        data.highDistance = c.value;
        const std::string text = Compact(data);
        // The colon and the trailing comma pin the full number; without the comma, 12 would also
        // match 123.45.
        EXPECT_THAT(text, testing::HasSubstr(std::string("\"highDistance\":") + c.text + ",")) << c.value;
        // The values that cannot be written read back as 0. NaN could not be compared directly
        // anyway, since it is not equal to itself.
        const float expected = std::isfinite(c.value) ? c.value : 0.0f;
        EXPECT_EQ(Read(text).highDistance, expected) << c.text;
    }
}

TEST(SaveFormatTest, OlderFileLoadsWithDefaultsAndUnknownMembersAreIgnored) {
    const ActiveSaveData read = Read(
        "{\"levelNumber\":9,\"score\":300,\"someRetiredField\":[1,2],\"allUpgradeSaveDataList\":"
        "[{\"upgradeKeyName\":\"Power\",\"upgradeLevel\":2,\"extra\":true}],\"future\":{\"a\":1}}");
    ActiveSaveData expected;
    expected.levelNumber = 9;
    expected.score = 300;
    // The file gives no purchase count for this entry, so it stays 0, and the unknown member
    // inside the entry is skipped like those at the top level.
    expected.allUpgradeSaveDataList.push_back({"Power", 2, 0});
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read.lastGenericOfferShownLevelNumber, -1);
}

// levelIndex 2.5 is not whole, score 4294967296 does not fit 32 bits, and isRandom 1 is not a
// boolean; none of them is converted or cut down.
TEST(SaveFormatTest, MembersOfTheWrongTypeKeepTheirDefaultsAndAreListed) {
    std::vector<std::string> mismatched;
    const ActiveSaveData read = Read(
        "{\"levelNumber\":\"5\",\"levelIndex\":2.5,\"score\":4294967296,\"isRandom\":1,\"gameVersion\":null,"
        "\"highDistance\":\"far\",\"lastGenericOfferShownLevelNumber\":-2147483648,\"highScore\":7,"
        "\"zoneSaveDataList\":{},\"allUpgradeSaveDataList\":[5,{\"upgradeKeyName\":3,\"upgradeLevel\":4}]}",
        &mismatched);
    ActiveSaveData expected;
    expected.highScore = 7;
    // The smallest 32-bit value is in range and must be accepted. It is written as a subtraction
    // because 2147483648 on its own does not fit an int.
    expected.lastGenericOfferShownLevelNumber = -2147483647 - 1;
    // The list element 5 is dropped, while the next one survives with an empty key and level 4.
    expected.allUpgradeSaveDataList.push_back({"", 4, 0});
    EXPECT_EQ(read, expected);
    // The order follows the record's fields, not the text, where zoneSaveDataList came before the
    // upgrades. Indexes count positions in the file's array, so the surviving entry is reported as
    // [1] although it ends up first in the list.
    EXPECT_THAT(mismatched,
                testing::ElementsAre("levelNumber", "levelIndex", "score", "isRandom",
                                     "allUpgradeSaveDataList[0]", "allUpgradeSaveDataList[1].upgradeKeyName",
                                     "zoneSaveDataList", "gameVersion", "highDistance"));
}

}  // namespace
