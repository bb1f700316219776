/*
 * Checks a key-to-text configuration in which overrides lie over defaults and typed getters parse
 * the text on request. A getter answers the caller's fallback when the key is absent or its text
 * does not parse as the asked type. Overrides come from SetOverride or from a JSON file, and a
 * load reports a status, an error text and a count. The file tests write their input into a
 * temporary folder of their own, load it, and then ask the configuration what was applied.
 */
#include "platform/services/remote/remote_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Status = RemoteConfigLoadResult::Status;

// Gives a file test an empty folder before it runs and deletes that folder afterwards.
class RemoteConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's own name is part of the path, so two tests of this fixture never share a
        // folder.
        _folder = fs::temp_directory_path() / ("bf_remote_config_" + std::string(info->name()));
        // Clears what a run that stopped before TearDown may have left, so that old files cannot
        // affect this one.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    fs::path Write(const std::string& name, const std::string& content) {
        const fs::path path = _folder / name;
        // Binary mode keeps the bytes exactly as given. The stream is a temporary, so it is
        // flushed and closed at the end of this statement, before the caller loads the file.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    fs::path _folder;
};

TEST(RemoteConfigTest, OverridesWinOverDefaultsAndAbsentKeysAnswerTheCallersDefault) {
    RemoteConfig config;
    config.SetDefaults({{"v0_enable_fog", "true"}, {"count", "4"}});
    config.SetOverride("v0_enable_fog", "False");
    // The fallback is the opposite of the expected answer, so the result can only come from the
    // stored "False" and not from a failed lookup.
    EXPECT_FALSE(config.GetBool("v0_enable_fog", true));
    EXPECT_EQ(config.GetInt("count", 9), 4);
    EXPECT_EQ(config.GetInt("absent", 9), 9);
    EXPECT_EQ(config.GetString("absent", "fallback"), "fallback");
    EXPECT_FALSE(config.FindText("absent"));

    // Removing the override uncovers the default "true" beneath it; the key does not become
    // absent.
    config.RemoveOverride("v0_enable_fog");
    EXPECT_TRUE(config.GetBool("v0_enable_fog", false));
}

TEST(RemoteConfigTest, TypedAsksFallBackWhenTheTextDoesNotParse) {
    RemoteConfig config;
    config.SetOverride("speed", "12.5");
    // Above the int32 maximum of 2147483647 but well within int64, so below GetInt falls back to 3
    // while GetLong reads the number.
    config.SetOverride("big", "3000000000");
    config.SetOverride("word", "fast");
    EXPECT_FLOAT_EQ(config.GetFloat("speed", 1.0f), 12.5f);
    // "12.5" is not an integer, so the answer is the fallback 3 and not a truncated 12.
    EXPECT_EQ(config.GetInt("speed", 3), 3);
    EXPECT_EQ(config.GetInt("big", 3), 3);
    EXPECT_EQ(config.GetLong("big", 3), 3000000000LL);
    EXPECT_FLOAT_EQ(config.GetFloat("word", 1.0f), 1.0f);
    EXPECT_TRUE(config.GetBool("word", true));
    EXPECT_EQ(config.GetString("word", ""), "fast");
}

TEST(RemoteConfigTest, CurrentCanBeReplacedAndRestored) {
    // Taken before the replacement, so the last check can tell that the very same object is
    // current again.
    RemoteConfig& processConfig = RemoteConfig::Current();
    RemoteConfig local;
    RemoteConfig::SetCurrent(&local);
    EXPECT_EQ(&RemoteConfig::Current(), &local);
    // Null brings back the process-wide configuration. It has to happen before the test returns,
    // since local lives on the stack and Current() would otherwise refer to a destroyed object.
    RemoteConfig::SetCurrent(nullptr);
    EXPECT_EQ(&RemoteConfig::Current(), &processConfig);
}

TEST_F(RemoteConfigFileTest, LoadsStringNumberAndBoolMembersAsText) {
    // The content opens with a UTF-8 byte order mark, which the loader has to accept ahead of the
    // JSON. The members mix numbers, a bool and strings.
    const fs::path path =
        Write("remote-config.json",
              "\xEF\xBB\xBF{\"v0_bonus_start_max_wall_count\": 15, \"v0_bonus_distance_between_objects\": "
              "12.5, \"v0_enable_fog\": false, \"v1_store_force_open_level_Keys\": \"3,7\", "
              "\"v0_player_start_move_speed\": \"1e1\"}");
    RemoteConfig config;
    const RemoteConfigLoadResult result = config.LoadOverridesFromFile(path);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.overrideCount, 5u);
    EXPECT_EQ(config.FindText("v0_bonus_start_max_wall_count"), "15");
    EXPECT_EQ(config.GetInt("v0_bonus_start_max_wall_count", 0), 15);
    EXPECT_FLOAT_EQ(config.GetFloat("v0_bonus_distance_between_objects", 0.0f), 12.5f);
    EXPECT_EQ(config.FindText("v0_enable_fog"), "false");
    EXPECT_FALSE(config.GetBool("v0_enable_fog", true));
    EXPECT_EQ(config.GetString("v1_store_force_open_level_Keys", ""), "3,7");
    // The member is the JSON string "1e1", so it is parsed only when asked for: 1 times 10 to the
    // power 1 is 10.
    EXPECT_FLOAT_EQ(config.GetFloat("v0_player_start_move_speed", 0.0f), 10.0f);
}

// Loading merges by key: the second file holds just b, so b goes from 2 to 3 and a keeps its 1
// from the first file.
TEST_F(RemoteConfigFileTest, LaterFilesAddToAndReplaceEarlierOverrides) {
    RemoteConfig config;
    ASSERT_TRUE(config.LoadOverridesFromFile(Write("a.json", R"({"a": "1", "b": "2"})")).ok());
    ASSERT_TRUE(config.LoadOverridesFromFile(Write("b.json", R"({"b": "3"})")).ok());
    EXPECT_EQ(config.GetInt("a", 0), 1);
    EXPECT_EQ(config.GetInt("b", 0), 3);
}

TEST_F(RemoteConfigFileTest, BrokenFilesAreRejectedWholeWithTheirReason) {
    struct Case {
        std::string name;
        std::string content;
        Status status;
        // A piece of text that the error must contain besides the file name, such as the offending
        // member's name or the kind of JSON value found.
        std::string mentions;
    };
    const Case cases[] = {
        {"truncated.json", R"({"a": "9", )", Status::BadJson, "not valid JSON"},
        {"empty.json", "", Status::BadJson, "not valid JSON"},
        {"array.json", R"(["a", "9"])", Status::NotAnObject, "array"},
        {"text.json", R"("a")", Status::NotAnObject, "string"},
        {"null-member.json", R"({"a": "9", "b": null})", Status::BadValue, "\"b\""},
        {"nested-member.json", R"({"a": "9", "b": {"c": 1}})", Status::BadValue, "object"},
        {"list-member.json", R"({"a": "9", "b": [1, 2]})", Status::BadValue, "array"},
    };
    for (const Case& c : cases) {
        RemoteConfig config;
        // Most of the broken files carry a = "9" ahead of the fault. Starting from 1 therefore
        // shows whether a load applied members before it noticed the problem: GetInt would then
        // answer 9.
        config.SetOverride("a", "1");
        const fs::path path = Write(c.name, c.content);
        const RemoteConfigLoadResult result = config.LoadOverridesFromFile(path);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_NE(result.error.find(c.name), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
        EXPECT_EQ(config.GetInt("a", 0), 1) << c.name << ": a rejected file must apply nothing";
    }
}

TEST_F(RemoteConfigFileTest, MissingAndUnreadablePathsAreTold) {
    RemoteConfig config;
    const RemoteConfigLoadResult missing = config.LoadOverridesFromFile(_folder / "absent.json");
    EXPECT_EQ(missing.status, Status::FileMissing);
    EXPECT_NE(missing.error.find("absent.json"), std::string::npos);

    // A folder exists but cannot be read as a file, so it must be told apart from a missing path.
    const RemoteConfigLoadResult folder = config.LoadOverridesFromFile(_folder);
    EXPECT_EQ(folder.status, Status::Unreadable);
    EXPECT_FALSE(folder.error.empty());
}

}  // namespace
}  // namespace platform
