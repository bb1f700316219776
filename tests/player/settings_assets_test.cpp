/*
 * Covers how ball, crash and bump settings are parsed from JSON, both from built-in assets found
 * by name and from text written in the tests. Good input is checked through the getters and bad
 * input through the error text, which has to name the file and usually the field. The fixture
 * makes its own remote config current, so a test can set overrides before it reads player settings
 * and compare them with a ball of the plain kind. Parsing and loading by name hand back a result
 * that holds either the settings or an error, while the built-in lookup throws when the asset is
 * missing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/errors.h"
#include "platform/services/remote/remote_config.h"
#include "player/ball_animation_settings.h"
#include "player/ball_settings.h"
#include "player/settings_asset.h"
#include "remote/publisher_extension.h"

namespace {

using Game::BallBumpAnimationSettings;
using Game::BallCrashAnimationSettings;
using Game::BallSettings;

// Remote config and the publisher caches are process-wide state, so each test sets them up and
// clears them again. Otherwise an override from one test could show up in the next.
class SettingsAssetTest : public ::testing::Test {
protected:
    SettingsAssetTest() {
        platform::RemoteConfig::SetCurrent(&remote);
        Game::PublisherExtension::ResetCachesForTesting();
    }
    // The current pointer is cleared here because the member it points to is destroyed right after
    // this body ends.
    ~SettingsAssetTest() override {
        Game::PublisherExtension::ResetCachesForTesting();
        platform::RemoteConfig::SetCurrent(nullptr);
    }
    platform::RemoteConfig remote;
};

// A complete, valid asset of the plain kind. The bad cases below edit it by exact substring, so
// its spacing and number formatting matter to them.
constexpr const char* kValidBall =
    R"({"kind": "BallSettings", "startScale": 0.5, "minScale": 0.5, "maxScale": 1.4, "scaleValuePerLevel": 0.01,
        "ballMoveSpeed": 16, "ballTurnSpeed": 14, "ballBonusSpeed": 20, "ballSideSpeed": 24})";

TEST_F(SettingsAssetTest, BuiltInAssetsLoadByNameWithTheGameDefaults) {
    auto player = BallSettings::Builtin(BallSettings::kPlayerDefaultAssetName);
    ASSERT_NE(dynamic_cast<const Game::PlayerBallSettings*>(player.get()), nullptr) << "the player's kind";
    EXPECT_FLOAT_EQ(player->StartScale(), 0.5f);
    EXPECT_FLOAT_EQ(player->MinScale(), 0.5f);
    EXPECT_FLOAT_EQ(player->MaxScale(), 1.4f);
    EXPECT_FLOAT_EQ(player->ScaleValuePerLevel(), 0.01f);
    EXPECT_FLOAT_EQ(player->BallMoveSpeed(), 16.0f);
    EXPECT_FLOAT_EQ(player->BallTurnSpeed(), 14.0f);
    EXPECT_FLOAT_EQ(player->BallBonusSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(player->BallSideSpeed(), 24.0f);
    // Equal pointers mean the second lookup returned the same object, not a second parse with
    // equal values.
    EXPECT_EQ(BallSettings::Builtin(BallSettings::kPlayerDefaultAssetName), player) << "loaded once";

    auto enemy = BallSettings::Builtin(BallSettings::kEnemyDefaultAssetName);
    // The enemy asset loads as the plain kind, the one that ignores remote overrides in the next
    // test.
    EXPECT_EQ(dynamic_cast<const Game::PlayerBallSettings*>(enemy.get()), nullptr);

    auto crash = BallCrashAnimationSettings::Default();
    EXPECT_FLOAT_EQ(crash->CrashImpulseSpeed(), 25.0f);
    EXPECT_FLOAT_EQ(crash->RecoverySpeed(), 14.0f);
    EXPECT_FLOAT_EQ(crash->CrashImpulseTime(), 0.3f);
    EXPECT_FLOAT_EQ(crash->RecoveryTime(), 1.0f);
    EXPECT_FLOAT_EQ(crash->BonusRecoveryTime(), 1.0f);
    auto bump = BallBumpAnimationSettings::Default();
    EXPECT_FLOAT_EQ(bump->BumpHeightValue(), 0.5f);
    EXPECT_FLOAT_EQ(bump->BumpDuration(), 0.07f);
    EXPECT_FLOAT_EQ(bump->BumpRecoveryDuration(), 0.07f);
}

TEST_F(SettingsAssetTest, PlayerSettingsReadRemoteValuesOtherBallsKeepTheirOwn) {
    // Each override differs from the number in the JSON below, so a getter that returned the
    // file's value would fail: the file says 16 for the move speed and the override says 20.
    remote.SetOverride("v0_player_start_move_speed", "20");
    remote.SetOverride("v0_player_start_turn_speed", "18");
    remote.SetOverride("v0_player_side_move_speed", "30");
    remote.SetOverride("v2_player_minimum_scale", "0.6");
    remote.SetOverride("v2_player_maximum_scale", "2");
    auto player = BallSettings::Parse(
        R"({"kind": "PlayerBallSettings", "startScale": 0.5, "minScale": 0.5, "maxScale": 1.4,
            "scaleValuePerLevel": 0.01, "ballMoveSpeed": 16, "ballTurnSpeed": 14, "ballBonusSpeed": 20,
            "ballSideSpeed": 24})",
        "player.json");
    ASSERT_TRUE(player) << player.error();
    EXPECT_FLOAT_EQ((*player)->BallMoveSpeed(), 20.0f);
    EXPECT_FLOAT_EQ((*player)->BallTurnSpeed(), 18.0f);
    EXPECT_FLOAT_EQ((*player)->BallSideSpeed(), 30.0f);
    EXPECT_FLOAT_EQ((*player)->MinScale(), 0.6f);
    EXPECT_FLOAT_EQ((*player)->MaxScale(), 2.0f);
    EXPECT_FLOAT_EQ((*player)->BallBonusSpeed(), 20.0f) << "no remote key";

    // The overrides are still set and the numbers are the same as above. Only the kind differs, so
    // 16 here shows that the kind decides whether remote values apply.
    auto other = BallSettings::Parse(kValidBall, "enemy.json");
    ASSERT_TRUE(other) << other.error();
    EXPECT_FLOAT_EQ((*other)->BallMoveSpeed(), 16.0f);
    EXPECT_FLOAT_EQ((*other)->MaxScale(), 1.4f);
}

struct BadAsset {
    const char* what;
    std::string json;
    std::string expectedMessage;
};

// Replaces the first match only. The searched text has to be present: find would otherwise return
// npos and std::string::replace would throw std::out_of_range. The text is taken by value, so the
// caller's valid asset stays intact for the next case.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST_F(SettingsAssetTest, BadBallSettingsNameTheFileAndTheField) {
    const std::string valid = kValidBall;
    // Messages are compared whole, so these cases also fix which problem is reported first. The
    // unknown field case drops ballSideSpeed as well, yet the unknown name is what gets reported.
    // 1e300 fits a double but not a float, hence the finite number error, and a maxScale of 0.2
    // lies below the minScale of 0.5.
    const BadAsset cases[] = {
        {"unknown field", Replace(valid, R"("ballSideSpeed": 24)", R"("extra": 1)"),
         "ball.json: field \"extra\" is not a ball setting"},
        {"field left out", Replace(valid, R"(, "ballSideSpeed": 24)", ""),
         "ball.json: field \"ballSideSpeed\" is missing"},
        {"text for a number", Replace(valid, R"("ballMoveSpeed": 16)", R"("ballMoveSpeed": "fast")"),
         "ball.json: field \"ballMoveSpeed\" must be a number"},
        {"negative", Replace(valid, R"("ballTurnSpeed": 14)", R"("ballTurnSpeed": -1)"),
         "ball.json: field \"ballTurnSpeed\" must not be negative"},
        {"huge", Replace(valid, R"("ballTurnSpeed": 14)", R"("ballTurnSpeed": 1e300)"),
         "ball.json: field \"ballTurnSpeed\" must be a finite number"},
        {"limits crossed", Replace(valid, R"("maxScale": 1.4)", R"("maxScale": 0.2)"),
         "ball.json: field \"maxScale\" must not be below minScale"},
        {"unknown kind", Replace(valid, R"("kind": "BallSettings")", R"("kind": "Cube")"),
         "ball.json: field \"kind\" must be \"BallSettings\" or \"PlayerBallSettings\""},
        {"no kind", Replace(valid, R"("kind": "BallSettings", )", ""),
         "ball.json: field \"kind\" is missing"},
    };
    for (const BadAsset& bad : cases) {
        auto parsed = BallSettings::Parse(bad.json, "ball.json");
        // Must be fatal, because the next line reads the error, which exists only when parsing
        // failed.
        ASSERT_FALSE(parsed) << bad.what;
        EXPECT_EQ(parsed.error(), bad.expectedMessage) << bad.what;
    }
    // Cut-off JSON fails before there is a field to name, so only the file name is required in the
    // message.
    auto notJson = BallSettings::Parse("{\"kind\": ", "ball.json");
    ASSERT_FALSE(notJson);
    EXPECT_NE(notJson.error().find("ball.json"), std::string::npos) << notJson.error();
}

TEST_F(SettingsAssetTest, BadAnimationSettingsNameTheFileAndTheField) {
    auto crash = BallCrashAnimationSettings::Parse(
        R"({"crashImpulseSpeed": 25, "recoverySpeed": 14, "crashImpulseTime": 0.3, "recoveryTime": 1})",
        "crash.json");
    ASSERT_FALSE(crash);
    EXPECT_EQ(crash.error(), "crash.json: field \"bonusRecoveryTime\" is missing");
    // All three required fields are present here, so the extra one is the only thing to report.
    auto bump = BallBumpAnimationSettings::Parse(
        R"({"bumpHeightValue": 0.5, "bumpDuration": 0.07, "bumpRecoveryDuration": 0.07, "bumpHeight": 1})",
        "bump.json");
    ASSERT_FALSE(bump);
    EXPECT_EQ(bump.error(), "bump.json: field \"bumpHeight\" is not a bump setting");
    // 0.25 differs from the built-in 0.5, so the value can only have come from this text.
    auto good = BallBumpAnimationSettings::Parse(
        R"({"bumpHeightValue": 0.25, "bumpDuration": 0.1, "bumpRecoveryDuration": 0.2})", "bump.json");
    ASSERT_TRUE(good) << good.error();
    EXPECT_FLOAT_EQ((*good)->BumpHeightValue(), 0.25f);
}

TEST_F(SettingsAssetTest, AMissingBuiltInAssetStopsWithItsFileName) {
    auto missing = BallSettings::LoadByName("No_Such_Ball_Settings");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("No_Such_Ball_Settings.json"), std::string::npos) << missing.error();
    // LoadByName returns the failure as a value, while Builtin turns the same failure into an
    // exception. FAIL covers the case where nothing is thrown.
    try {
        BallSettings::Builtin("No_Such_Ball_Settings");
        FAIL() << "expected a fatal error";
    } catch (const platform::FatalError& error) {
        EXPECT_NE(std::string(error.what()).find("No_Such_Ball_Settings.json"), std::string::npos)
            << error.what();
    }
}

}  // namespace
