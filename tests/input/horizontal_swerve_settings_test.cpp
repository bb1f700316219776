/*
 * Checks how swerve settings are read from JSON text, from a named file in a folder and from the
 * default asset, and how remote values take precedence when a setting is read. Parse and
 * LoadByName give back either the settings or an error text, so the tests check for success before
 * they read a field. The remote test swaps process-wide state and clears cached values on both
 * sides of that swap.
 */
#include "input/horizontal_swerve_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/errors.h"
#include "platform/services/remote/remote_config.h"
#include "remote/publisher_extension.h"

namespace {
using Game::HorizontalSwerveSettings;

TEST(HorizontalSwerveSettingsTest, DefaultAssetLoadsWithUsableValues) {
    auto settings = HorizontalSwerveSettings::Default();
    ASSERT_NE(settings, nullptr);
    EXPECT_GT(settings->minDistanceToMove, 0.0f);
    EXPECT_GT(settings->minSwerveDelta, 0.0f);
    // This compares pointers, not fields, so a second load that produced an equal but separate
    // object would fail.
    EXPECT_EQ(HorizontalSwerveSettings::Default(), settings) << "loaded once and shared";
}

TEST(HorizontalSwerveSettingsTest, ParsesAllThreeFields) {
    auto parsed = HorizontalSwerveSettings::Parse(
        R"({"swerveSpeed": 7, "minDistanceToMove": 0.02, "minSwerveDelta": 3.5})", "s.json");
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_FLOAT_EQ(parsed->swerveSpeed, 7.0f);
    EXPECT_FLOAT_EQ(parsed->minDistanceToMove, 0.02f);
    EXPECT_FLOAT_EQ(parsed->minSwerveDelta, 3.5f);
}

TEST(HorizontalSwerveSettingsTest, BadAssetsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* expectedError;
    };
    // The rows cover a missing field, a number given as a string, a negative value and an unknown
    // key. In the last row the three real fields are valid, so it shows that extra keys are
    // refused, not ignored. Errors are compared as whole strings, which makes the file prefix and
    // the wording part of the contract.
    const Case cases[] = {
        {R"({"swerveSpeed": 1, "minDistanceToMove": 0.1})", "s.json: field \"minSwerveDelta\" is missing"},
        {R"({"swerveSpeed": 1, "minDistanceToMove": "0.1", "minSwerveDelta": 2})",
         "s.json: field \"minDistanceToMove\" must be a number"},
        {R"({"swerveSpeed": -1, "minDistanceToMove": 0.1, "minSwerveDelta": 2})",
         "s.json: field \"swerveSpeed\" must not be negative"},
        {R"({"swerveSpeed": 1, "minDistanceToMove": 0.1, "minSwerveDelta": 2, "minSwerveDistance": 2})",
         "s.json: field \"minSwerveDistance\" is not a swerve setting"},
    };
    for (const Case& c : cases) {
        auto parsed = HorizontalSwerveSettings::Parse(c.json, "s.json");
        ASSERT_FALSE(parsed) << c.json;
        EXPECT_EQ(parsed.error(), c.expectedError);
    }
    // For broken JSON the exact wording is left open and just the file name is required. Valid
    // JSON that is not an object must fail too.
    auto notJson = HorizontalSwerveSettings::Parse("{", "s.json");
    ASSERT_FALSE(notJson);
    EXPECT_NE(notJson.error().find("s.json"), std::string::npos) << notJson.error();
    auto array = HorizontalSwerveSettings::Parse("[]", "s.json");
    EXPECT_FALSE(array);
}

TEST(HorizontalSwerveSettingsTest, MissingFileIsAnErrorNamingTheFile) {
    const auto folder = std::filesystem::temp_directory_path() / "bf_swerve_settings_test";
    std::filesystem::create_directories(folder);
    // The folder outlives the test run, so a leftover file would turn the expected failure into a
    // success.
    std::filesystem::remove(folder / "Nope.json");
    auto loaded = HorizontalSwerveSettings::LoadByName("Nope", folder);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().find("Nope.json"), std::string::npos) << loaded.error();

    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadByName opens it.
    std::ofstream(folder / "Mine.json")
        << R"({"swerveSpeed": 1, "minDistanceToMove": 0.5, "minSwerveDelta": 4})";
    auto mine = HorizontalSwerveSettings::LoadByName("Mine", folder);
    ASSERT_TRUE(mine) << mine.error();
    EXPECT_FLOAT_EQ(mine->minDistanceToMove, 0.5f);
}

TEST(HorizontalSwerveSettingsTest, RemoteValuesOverrideTheAuthoredOnes) {
    platform::RemoteConfig remote;
    platform::RemoteConfig::SetCurrent(&remote);
    Game::PublisherExtension::ResetCachesForTesting();
    // This key feeds MinSwerveDelta() although it says distance: the authored 2 is replaced by 9.
    // The third setting has no override and keeps its authored 0.25.
    remote.SetOverride("v1_min_swerve_distance", "9");
    remote.SetOverride("v1_swerve_speed", "not a number");
    HorizontalSwerveSettings settings;
    settings.swerveSpeed = 4.0f;
    settings.minDistanceToMove = 0.25f;
    settings.minSwerveDelta = 2.0f;
    EXPECT_FLOAT_EQ(settings.MinSwerveDelta(), 9.0f);
    EXPECT_FLOAT_EQ(settings.SwerveSpeed(), 4.0f) << "a value that does not parse falls back to the asset";
    EXPECT_FLOAT_EQ(settings.MinDistanceToMove(), 0.25f);
    Game::PublisherExtension::ResetCachesForTesting();
    // The config is a local object, so the global pointer to it must be cleared before it goes out
    // of scope.
    platform::RemoteConfig::SetCurrent(nullptr);
}

}  // namespace
