/*
 * Checks the upgrade values shared through static calls, and the player's view of them. Most
 * setters only store, and a separate Fire call raises the matching event; the extra start level's
 * setter raises its event itself. Once installed, the player side answers reads from the same
 * values and passes their events on to its own subscribers. Since this state outlives a single
 * test, the fixture resets it on both sides of every test.
 */
#include <gtest/gtest.h>

#include "player/player_upgrade_values.h"
#include "upgrades/values/upgrade_values.h"
#include "upgrades/values/upgrade_values_for_player.h"

namespace {

using Game::UpgradeValues;

class UpgradeValuesTest : public ::testing::Test {
protected:
    UpgradeValuesTest() { UpgradeValues::ResetForTesting(); }
    ~UpgradeValuesTest() override {
        // Runs even when a failed ASSERT leaves a test early, so no test inherits an installed
        // adapter. It also runs after tests that never installed one or have already uninstalled
        // it, so the call has to be harmless then.
        Game::UpgradeValuesForPlayer::Uninstall();
        UpgradeValues::ResetForTesting();
    }
};

TEST_F(UpgradeValuesTest, StartValuesAreNeutral) {
    EXPECT_FLOAT_EQ(UpgradeValues::CurrentIncomeValue(), 1.0f)
        << "money as earned until the income upgrade publishes";
    EXPECT_EQ(UpgradeValues::CurrentLevelValue(), 0);
    EXPECT_EQ(UpgradeValues::CurrentShieldValue(), 0);
    EXPECT_EQ(UpgradeValues::CurrentPowerValue(), 0);
    EXPECT_EQ(UpgradeValues::CurrentExtraStartLevelValue(), 0);
    EXPECT_TRUE(UpgradeValues::EnableSingleText());
}

TEST_F(UpgradeValuesTest, SettersStoreWithoutRaisingExceptTheExtraStartLevel) {
    int raised = 0;
    // One counter serves all four events, so a zero at the end shows that none of them was raised.
    auto count = [&raised] { ++raised; };
    auto a = UpgradeValues::OnLevelValueChangedAction.SubscribeScoped(count);
    auto b = UpgradeValues::OnShieldValueChangedAction.SubscribeScoped(count);
    auto c = UpgradeValues::OnPowerValueChangedAction.SubscribeScoped(count);
    auto d = UpgradeValues::OnIncomeValueChangedAction.SubscribeScoped(count);
    UpgradeValues::ChangeCurrentIncomeValue(1.5f);
    UpgradeValues::ChangeCurrentLevelValue(4);
    UpgradeValues::ChangeCurrentShieldValue(2);
    UpgradeValues::ChangeCurrentPowerValue(3);
    EXPECT_EQ(raised, 0);
    EXPECT_FLOAT_EQ(UpgradeValues::CurrentIncomeValue(), 1.5f);
    EXPECT_EQ(UpgradeValues::CurrentLevelValue(), 4);
    EXPECT_EQ(UpgradeValues::CurrentShieldValue(), 2);
    EXPECT_EQ(UpgradeValues::CurrentPowerValue(), 3);

    int extra = 0;
    auto e = UpgradeValues::OnChangeCurrentExtraStartLevelAction.SubscribeScoped([&extra] { ++extra; });
    UpgradeValues::ChangeCurrentExtraStartLevelValue(5);
    // Storing the same 5 again still notifies, so listeners must cope with a call that brings no
    // new value.
    UpgradeValues::ChangeCurrentExtraStartLevelValue(5);
    EXPECT_EQ(extra, 2) << "raised even when the value did not change";
    EXPECT_EQ(UpgradeValues::CurrentExtraStartLevelValue(), 5);
}

TEST_F(UpgradeValuesTest, FireMethodsRaiseTheirOwnEventOnly) {
    int power = 0;
    int shield = 0;
    auto a = UpgradeValues::OnPowerValueChangedAction.SubscribeScoped([&power] { ++power; });
    // Subscribed only to show that raising the power event does not reach shield listeners.
    auto b = UpgradeValues::OnShieldValueChangedAction.SubscribeScoped([&shield] { ++shield; });
    UpgradeValues::FireOnPowerValueChanged();
    EXPECT_EQ(power, 1);
    EXPECT_EQ(shield, 0);
}

TEST_F(UpgradeValuesTest, ThePlayerReadsTheValuesAndHearsTheirChanges) {
    Game::UpgradeValuesForPlayer::Install();
    Game::IPlayerUpgradeValues* player = Game::PlayerUpgradeValues::Current();
    ASSERT_NE(player, nullptr);
    // Changed after Install, and these two setters raise no event, so the reads below can only
    // match if the player side looks the values up instead of keeping a copy from installation.
    UpgradeValues::ChangeCurrentLevelValue(2);
    UpgradeValues::ChangeCurrentShieldValue(1);
    UpgradeValues::SetEnableSingleText(false);
    EXPECT_EQ(Game::PlayerUpgradeValues::CurrentLevelValue(), 2);
    EXPECT_EQ(Game::PlayerUpgradeValues::CurrentShieldValue(), 1);
    EXPECT_FALSE(Game::PlayerUpgradeValues::EnableSingleText());

    int level = 0, extra = 0, shield = 0;
    auto a = player->OnLevelValueChanged.SubscribeScoped([&level] { ++level; });
    auto b = player->OnExtraStartLevelChanged.SubscribeScoped([&extra] { ++extra; });
    auto c = player->OnShieldValueChanged.SubscribeScoped([&shield] { ++shield; });
    UpgradeValues::FireOnLevelValueChanged();
    // Needs no Fire call, unlike the level and shield around it, because this setter raises the
    // event.
    UpgradeValues::ChangeCurrentExtraStartLevelValue(3);
    UpgradeValues::FireOnShieldValueChanged();
    // None of the three counters listens to power, so each must still stand at 1 afterwards.
    UpgradeValues::FireOnPowerValueChanged();
    EXPECT_EQ(level, 1);
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(shield, 1);
    EXPECT_EQ(Game::PlayerUpgradeValues::CurrentExtraStartLevelValue(), 3);

    Game::UpgradeValuesForPlayer::Uninstall();
    EXPECT_EQ(Game::PlayerUpgradeValues::Current(), nullptr);
}

}  // namespace
