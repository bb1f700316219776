/*
 * Runs the linter on small configuration files and checks which problems it reports, under which
 * key and in what order. The fixture gives a test its own temporary folder; Write puts the JSON
 * there and returns the path that goes to LintRemoteConfigFile. The tests look at readable before
 * the problems, since a file that can't be parsed has an error text instead. The key suggestions
 * are tested apart, without a file.
 */
#include "remote/remote_config_lint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "remote/remote_keys.h"

namespace Game {
namespace {

namespace fs = std::filesystem;

class RemoteConfigLint : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so two tests of this fixture run at the
        // same time in separate processes don't delete each other's files.
        _folder = fs::temp_directory_path() /
                  ("bf-lint-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left; remove_all accepts a path
        // that doesn't exist.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    fs::path Write(const std::string& text) {
        const fs::path path = _folder / "remote-config.json";
        // The stream is a temporary, closed and flushed at the end of this statement, so the text
        // is on disk before the path is returned. A second call in the same test replaces the
        // file.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // "key: problem" lines, as the command prints them.
    static std::vector<std::string> Lines(const RemoteConfigLintResult& result) {
        std::vector<std::string> lines;
        for (const auto& p : result.problems) lines.push_back(p.key + ": " + p.problem);
        return lines;
    }

    fs::path _folder;
};

TEST_F(RemoteConfigLint, CleanFileHasNoProblems) {
    // Values may be JSON strings or plain numbers, and FALSE in capitals counts as a bool. An
    // empty text is fine for the curve but not for the int.
    const auto result = LintRemoteConfigFile(Write(
        R"({"v0_enable_fog": "FALSE", "v1_start_upgrade_show_level_number": 4,
            "v0_auto_random_multiplier_min_value": "0.5", "v0_auto_random_multiplier_max_level": "",
            "v0_start_upgrade_level_override_price_curve": ""})"));
    ASSERT_TRUE(result.readable) << result.error;
    // The empty int is not a whole number; everything else is usable as written.
    ASSERT_EQ(Lines(result).size(), 1u);
    EXPECT_EQ(result.problems[0].key, "v0_auto_random_multiplier_max_level");
    // The count takes in the member that has a problem.
    EXPECT_EQ(result.memberCount, 5u);
}

// Each broken member gives exactly one problem, named by its key, with words saying what is
// wrong; the problems come in the file's order.
TEST_F(RemoteConfigLint, EveryBrokenMemberIsReportedInFileOrder) {
    struct Case {
        std::string member;   // one JSON member
        std::string key;      // the key its problem names
        std::string expects;  // a part of the problem's words
    };
    // Cases that share a key sit next to each other, which matters for the combined file below,
    // where they become repeated keys.
    const std::vector<Case> cases = {
        {R"("v0_enable_fgo": "true")", "v0_enable_fgo", "did you mean v0_enable_fog?"},
        {R"("completely_other_game_key": 1)", "completely_other_game_key", "unknown key"},
        {R"("v0_enable_fog": "yes")", "v0_enable_fog", "is not true or false"},
        {R"("v0_enable_fog": {"a": 1})", "v0_enable_fog", "not object"},
        {R"("v1_start_upgrade_show_level_number": "2.5")", "v1_start_upgrade_show_level_number",
         "is not a whole number"},
        {R"("v1_start_upgrade_show_level_number": 100000000)", "v1_start_upgrade_show_level_number",
         "must be from 0 to 100000"},
        {R"("v0_auto_random_multiplier_min_value": "3.4e38")", "v0_auto_random_multiplier_min_value",
         "must be"},
        {R"("v0_auto_random_multiplier_min_value": "abc")", "v0_auto_random_multiplier_min_value", "(float)"},
        {R"("v0_start_upgrade_level_override_price_curve": "5,10")",
         "v0_start_upgrade_level_override_price_curve", "is not three values"},
        {R"("v0_start_upgrade_level_override_price_curve": "0,10,20")",
         "v0_start_upgrade_level_override_price_curve", "must start with a level"},
        {R"("v0_start_upgrade_level_override_price_curve": "5,-10,20")",
         "v0_start_upgrade_level_override_price_curve", "has a value that"},
        {R"("v0_distance_based_random_scale_variables": "1,x")", "v0_distance_based_random_scale_variables",
         "'x' that is not a number"},
        {R"("v0_distance_based_random_scale_variables": "1,2,3,4,5,6,7")",
         "v0_distance_based_random_scale_variables", "reads only the first 6"},
        {R"("v0_distance_based_random_scale_variables": "1,99999,3")", "v0_distance_based_random_scale_variables",
         "has an entry that must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const auto result = LintRemoteConfigFile(Write("{" + c.member + "}"));
        ASSERT_TRUE(result.readable) << result.error;
        // Stops here on a wrong count, because the next lines read problems[0].
        ASSERT_EQ(result.problems.size(), 1u);
        EXPECT_EQ(result.problems[0].key, c.key);
        EXPECT_NE(result.problems[0].problem.find(c.expects), std::string::npos) << result.problems[0].problem;
    }
    // All of them in one file, last case first: one problem per key, in the file's order (a key
    // named twice counts once, with its last value, as the game reads it).
    std::string all = "{";
    std::vector<std::string> keysInFileOrder;
    for (auto c = cases.rbegin(); c != cases.rend(); ++c) {
        // The size is 1 while the text holds just the opening brace, so the first member gets no
        // comma before it.
        all += (all.size() > 1 ? "," : "") + c->member;
        // A repeated key keeps the place of its first appearance. The three
        // v0_distance_based_random_scale_variables cases open the reversed file and give one entry
        // here; the last of them, \"1,x\", is broken as well, so a problem is still due.
        if (std::find(keysInFileOrder.begin(), keysInFileOrder.end(), c->key) == keysInFileOrder.end())
            keysInFileOrder.push_back(c->key);
    }
    const auto result = LintRemoteConfigFile(Write(all + "}"));
    std::vector<std::string> reported;
    for (const auto& p : result.problems) reported.push_back(p.key);
    EXPECT_EQ(reported, keysInFileOrder);
}

TEST_F(RemoteConfigLint, UnreadableFilesAreNotLinted) {
    // The array and the bare string are valid JSON but not an object, so they are refused like the
    // cut-off text and the one with trailing words.
    for (const std::string text : {"", "{", "[1, 2]", "\"v0_enable_fog\"", "{\"a\": 1} trailing"}) {
        SCOPED_TRACE(text);
        const auto result = LintRemoteConfigFile(Write(text));
        EXPECT_FALSE(result.readable);
        // The error has to name the file.
        EXPECT_NE(result.error.find("remote-config.json"), std::string::npos) << result.error;
    }
    const auto missing = LintRemoteConfigFile(_folder / "absent.json");
    EXPECT_FALSE(missing.readable);
    EXPECT_FALSE(LintRemoteConfigFile(_folder).readable) << "a folder is not a file";
}

TEST(RemoteConfigNearestKey, SuggestsOnlyNearMisses) {
    // Differing in case alone still finds the key, and so does one lost letter at the end.
    EXPECT_EQ(NearestRemoteKey("V0_ENABLE_FOG"), RemoteKeys::EnableFog);
    EXPECT_EQ(NearestRemoteKey("v0_enable_fo"), RemoteKeys::EnableFog);
    // Though fog is part of the key's name, it is too far from the whole key to be suggested; no
    // suggestion is an empty text.
    EXPECT_EQ(NearestRemoteKey("fog"), "");
    EXPECT_EQ(NearestRemoteKey("zzzzzzzzzzzzzzzzzzzzzzzzzz"), "");
}

}  // namespace
}  // namespace Game
