// The start upgrades in the real game scene: prices and values from the curves and their
// remote overrides, the gift taken once, advertisement levels, purchases the money cannot
// cover, the limits of 32-bit money and levels, and the panel on the start screen.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ads/ad_counters.h"
#include "ads/ads_manager.h"
#include "cosmetics/store/store_ui_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "player/player_manager.h"
#include "shell/game/game_test_fixture.h"
#include "shell/save/local_disk_save_manager.h"
#include "shell/score/score_manager.h"
#include "shell/state/game_state_handler.h"
#include "upgrades/start/start_upgrade_button.h"
#include "upgrades/start/start_upgrade_manager.h"
#include "upgrades/values/upgrade_values.h"

namespace {

using Game::StartTypes;
using Game::StartUpgradeButton;

// Drives the upgrades through whole game starts, so that a test sees what a loaded record gives.
// StartAt saves a record and starts the game again from it; the tests then fetch buttons and the
// panel from the running scene and either click through OnUpgrade or call Build and Upgrade
// directly. Results are read from the live record, the score manager and, through Saved, the disk.
// Remote overrides must be set before the start that is to use them, and references taken from one
// start are not used after the next.
class StartUpgradeTest : public testing_support::GameSceneTest {
protected:
    // Starts the game from a fresh record on displayed level `displayedLevel` with `money`,
    // steps to the start screen of that level.
    Game::GameManager& StartAt(int displayedLevel, int money) {
        {
            // The first start serves to write the record, the second one below loads it. The inner
            // scope ends this reference before the restart.
            Game::GameManager& first = StartGame();
            first.ActiveSaveData = Game::ActiveSaveData{};
            // The record counts levels from zero: displayed level 2 is saved as 1.
            first.ActiveSaveData.levelNumber = displayedLevel - 1;
            first.ActiveSaveData.score = money;
            first.SaveRecord();
        }
        Game::GameManager& gm = StartGame();
        runtime->StepFrames(5);
        return gm;
    }
    // Returns the first button of the type and throws when there is none, so callers need no null
    // check. It has to find buttons under a closed panel too: the level 1 test asks for one while
    // mainRoot is inactive.
    StartUpgradeButton& Button(StartTypes type) {
        for (StartUpgradeButton* button : runtime->scene().FindAll<StartUpgradeButton>(true)) {
            if (button->StartType() == type) return *button;
        }
        throw std::runtime_error("no button");
    }
    // Looks the panel up anew on each call, so it stays right after a restart. The result is
    // dereferenced unchecked: the scene must hold a panel.
    Game::StartUpgradeManager& Panel() {
        return *runtime->scene().FindFirst<Game::StartUpgradeManager>();
    }
    // Takes the ads manager out of the scene (a build without advertisements).
    void RemoveAdsManager() {
        // The removal has to be immediate, because the next line already expects Instance() to be
        // null. A failed ASSERT there leaves this helper but not the calling test.
        if (Game::AdsManager* ads = Game::AdsManager::Instance()) runtime->scene().DestroyImmediate(ads->gameObject());
        ASSERT_EQ(Game::AdsManager::Instance(), nullptr);
    }
    // Reads through a disk manager of its own, so it shows what was written and not what the
    // running game holds in memory. If no record loads, a default one is returned.
    Game::ActiveSaveData Saved() {
        Game::LocalDiskSaveManager disk;
        return disk.Load<Game::ActiveSaveData>().value_or(Game::ActiveSaveData{});
    }
    // A missing text field reads as an empty string, so a test fails on the comparison and not on
    // a null reference.
    static std::string TextOf(const platform::Ref<platform::ui::Text>& text) { return text ? text->text() : ""; }
};

TEST_F(StartUpgradeTest, PricesAndValuesFollowTheCurvesAndTheirRemoteOverrides) {
    // An override text reads as last level, value at level 0, value at the last level, with a
    // straight line between. "10,2,12" at level 9 gives 2 + 9 * 1 = 11, and past level 10 it stays
    // at 12.
    struct Case {
        const char* name;
        StartTypes type;
        std::vector<std::pair<std::string, std::string>> remote;
        int level;
        // These levels count toward the value but not the price: level 11 with 2 of them is priced
        // at index 11 + 1 - 2 = 10, which is 400.
        int adLevels;
        // Zero means that the price is not checked in this case.
        int price;      // of the next level
        float value;    // at `level`
    };
    // Authored keys used below: start prices 50 at index 1 and 400 at index 10; Level value
    // 0 at level 0 and 50 at level 50; Income 1 at level 0 and 3.5 at level 50.
    const std::vector<Case> cases = {
        {"fresh Level upgrade", StartTypes::Level, {}, 0, 0, 50, 0.0f},
        {"price index is level + 1", StartTypes::Level, {}, 9, 0, 400, 9.0f},
        {"advertisement levels are not priced", StartTypes::Level, {}, 11, 2, 400, 11.0f},
        {"beyond the last key the value holds", StartTypes::Level, {}, 80, 0, 4000, 50.0f},
        {"income factor unrounded", StartTypes::Income, {}, 50, 0, 4000, 3.5f},
        {"value override", StartTypes::Level, {{"v0_start_upgrade_level_override_value_curve", "10,2,12"}}, 9, 0,
         400, 11.0f},
        {"value override held past its level", StartTypes::Level,
         {{"v0_start_upgrade_level_override_value_curve", "10,2,12"}}, 30, 0, 0, 12.0f},
        {"value override from level 0", StartTypes::Level,
         {{"v0_start_upgrade_level_override_value_curve", "10,2,12"}}, 0, 0, 50, 2.0f},
        {"price override", StartTypes::Income, {{"v0_start_upgrade_income_override_price_curve", "5,100,600"}}, 4, 0,
         600, 1.2f},
        {"malformed override ignored", StartTypes::Income,
         {{"v0_start_upgrade_income_override_price_curve", "5,abc,600"}}, 0, 0, 50, 1.0f},
        {"shield override", StartTypes::Shield, {{"v1_end_upgrade_shield_override_value_curve", "4,1,9"}}, 4, 0,
         0, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Overrides outlast a restart, so those of the previous case must go before this case sets
        // its own.
        remote->ClearOverrides();
        for (const auto& [key, text] : c.remote) remote->SetOverride(key, text);
        Game::GameManager& gm = StartAt(2, 0);
        Game::ActiveSaveData& record = gm.ActiveSaveData;
        // The levels go into the live record after the start, so the buttons have not seen them
        // until Build runs below. The shield branch leaves adLevels unused.
        if (c.type == StartTypes::Level) {
            record.startUpgradeLevelValueLevel = c.level;
            record.startValueRewardedLevel = c.adLevels;
        } else if (c.type == StartTypes::Income) {
            record.startUpgradeIncomeLevel = c.level;
            record.startIncomeRewardedLevel = c.adLevels;
        } else {
            record.endUpgradeShieldLevel = c.level;
        }
        StartUpgradeButton button;  // a bare button of the kind, built with the authored curves
        // For Shield the lookup asks for Level just to give this reference something to bind to;
        // the subject is then the bare button.
        StartUpgradeButton& authored = Button(c.type == StartTypes::Shield ? StartTypes::Level : c.type);
        StartUpgradeButton& subject = c.type == StartTypes::Shield ? button : authored;
        if (c.type == StartTypes::Shield) {
            button.startTypes = StartTypes::Shield;
            // This curve alone would give 4 at level 4, so the expected 9 can come from nothing
            // but the override.
            button.valueCurve = platform::FloatCurve({{0, 0}, {10, 10}});
        }
        subject.Build();
        if (c.price > 0) EXPECT_EQ(subject.GetPrice(), c.price);
        EXPECT_NEAR(subject.GetValueFloat(), c.value, 1e-4f);
        // The shared getters must agree with the button. Income stays a fraction, such as 1.2 at
        // level 4 (1 + 4 * 2.5 / 50), while Level and Shield are whole numbers.
        switch (c.type) {
            case StartTypes::Income: EXPECT_NEAR(Game::UpgradeValues::CurrentIncomeValue(), c.value, 1e-4f); break;
            case StartTypes::Level: EXPECT_EQ(Game::UpgradeValues::CurrentLevelValue(), std::lround(c.value)); break;
            case StartTypes::Shield: EXPECT_EQ(Game::UpgradeValues::CurrentShieldValue(), std::lround(c.value)); break;
            default: break;
        }
        if (c.price > 0) EXPECT_EQ(TextOf(subject.upgradePriceTextField), std::to_string(c.price) + "$");
        // The label counts from one, so level 9 shows 10. The check is skipped for a button
        // without a level text.
        if (subject.upgradeLevelTextField) EXPECT_EQ(TextOf(subject.upgradeLevelTextField), "等级" + std::to_string(c.level + 1));
    }
}

// Clicks the same button twice: the first click uses up the gift, the second pays from the 1000.
// Both must reach the disk, and the gift must stay taken after a restart.
TEST_F(StartUpgradeTest, TheGiftIsTakenOnceAndSaved) {
    Game::GameManager& gm = StartAt(2, 1000);
    StartUpgradeButton& level = Button(StartTypes::Level);
    ASSERT_TRUE(level.IsFreebie()) << "a fresh save offers the first level as a gift";
    level.OnUpgrade();
    EXPECT_EQ(gm.ActiveSaveData.startUpgradeLevelValueLevel, 1);
    EXPECT_EQ(gm.ScoreManager->GameScore(), 1000) << "the gift costs nothing";
    EXPECT_TRUE(Saved().startLevelFreebieCollected);
    EXPECT_FALSE(level.IsFreebie());
    EXPECT_TRUE(Button(StartTypes::Income).IsFreebie()) << "each upgrade has its own gift";

    // Read before the click, since the purchase raises the level and with it the price. The gift
    // level counts in the price index, unlike an advertisement level.
    const int price = level.GetPrice();
    EXPECT_EQ(price, static_cast<int>(std::lround(level.priceCurve.Evaluate(2.0f)))) << "level 1 costs index 2";
    level.OnUpgrade();
    EXPECT_EQ(gm.ActiveSaveData.startUpgradeLevelValueLevel, 2);
    EXPECT_EQ(gm.ScoreManager->GameScore(), 1000 - price);
    EXPECT_EQ(Saved().score, 1000 - price) << "the money paid is saved with the purchase";

    // The next start (a new process) offers no gift again.
    Game::GameManager& again = StartGame();
    // The game is restarted with StartGame because StartAt would first save a fresh record, and
    // the gift would be on offer again.
    runtime->StepFrames(5);
    EXPECT_FALSE(Button(StartTypes::Level).IsFreebie());
    EXPECT_EQ(again.ActiveSaveData.startUpgradeLevelValueLevel, 2);
}

// Follows one button through three kinds of click: short of money, in advertisement mode without a
// view, and with no ads manager at all. The record must stay at level 0 until the last one.
TEST_F(StartUpgradeTest, APurchaseTheMoneyCannotCoverTakesNothing) {
    remote->SetOverride("v2_start_upgrade_level_freebie_settings", "0");  // no gift
    Game::GameManager& gm = StartAt(2, 1000);
    StartUpgradeButton& level = Button(StartTypes::Level);
    ASSERT_FALSE(level.IsFreebie());
    ASSERT_FALSE(level.IsRewarded());
    // The money falls without the button hearing of it: the click finds it short.
    gm.ScoreManager->SetScore(level.GetPrice() - 1);
    // The counter belongs to the process and may already hold grants from elsewhere, so the test
    // compares against this starting value.
    const int freeRewards = Game::AdCounters::Process().rewardsFree;
    // This click changes the button's mode and nothing else: no level, no money and no reward is
    // counted.
    level.OnUpgrade();
    EXPECT_EQ(gm.ActiveSaveData.startUpgradeLevelValueLevel, 0);
    EXPECT_EQ(gm.ScoreManager->GameScore(), level.GetPrice() - 1);
    EXPECT_TRUE(level.IsRewarded()) << "the button turns to its advertisement mode";
    EXPECT_EQ(Game::AdCounters::Process().rewardsFree, freeRewards);

    // In advertisement mode with no view to be had nothing is granted.
    ASSERT_NE(Game::AdsManager::Instance(), nullptr);
    level.OnUpgrade();
    EXPECT_EQ(gm.ActiveSaveData.startUpgradeLevelValueLevel, 0);
    EXPECT_EQ(gm.ActiveSaveData.startValueRewardedLevel, 0);

    // With no ads manager, the levels of one view are granted at once.
    RemoveAdsManager();
    // The price must not move: the index is 0 + 1 before the grant and 2 + 1 - 2 afterwards, so 1
    // both times.
    const int priceBefore = level.GetPrice();
    level.OnUpgrade();
    EXPECT_EQ(gm.ActiveSaveData.startUpgradeLevelValueLevel, 2);
    EXPECT_EQ(gm.ActiveSaveData.startValueRewardedLevel, 2);
    EXPECT_EQ(level.GetPrice(), priceBefore) << "advertisement levels leave the money price alone";
    EXPECT_EQ(gm.ScoreManager->GameScore(), priceBefore - 1);
    // One view counts once, even though it granted two levels.
    EXPECT_EQ(Game::AdCounters::Process().rewardsFree, freeRewards + 1);
}

TEST_F(StartUpgradeTest, OneLevelPerAdvertisementWhenTheRemoteCountIsOneOrLess) {
    // A count of 0 must still grant one level, or a view would give nothing.
    for (const char* count : {"1", "0"}) {
        SCOPED_TRACE(count);
        remote->SetOverride("v0_start_upgrade_income_value_rewarded_count", count);
        remote->SetOverride("v2_start_upgrade_income_freebie_settings", "0");
        // Starting anew in each pass puts the income level back to 0, so both passes expect 1.
        // With no money and the gift switched off, the button is in advertisement mode without a
        // first click.
        Game::GameManager& gm = StartAt(2, 0);
        RemoveAdsManager();
        StartUpgradeButton& income = Button(StartTypes::Income);
        ASSERT_TRUE(income.IsRewarded());
        income.OnUpgrade();
        EXPECT_EQ(gm.ActiveSaveData.startUpgradeIncomeLevel, 1);
    }
}

TEST_F(StartUpgradeTest, MoneyAndLevelsStayWithinTheirLimits) {
    Game::GameManager& gm = StartAt(2, 0);
    struct Case {
        int32_t start;
        int32_t change;  // > 0 earned, < 0 spent
        int32_t total;
    };
    // Earning past the maximum stops at INT32_MAX and spending past zero stops at 0. The lowest
    // change is INT32_MIN + 1 because negating INT32_MIN itself would overflow.
    for (const Case& c : {Case{INT32_MAX - 5, 10, INT32_MAX}, Case{INT32_MAX, INT32_MAX, INT32_MAX},
                          Case{100, -150, 0}, Case{0, INT32_MIN + 1, 0}, Case{5, -5, 0}, Case{7, 3, 10}}) {
        gm.ScoreManager->SetScore(c.start);
        if (c.change >= 0) {
            gm.ScoreManager->IncreaseScore(c.change);
        } else {
            // DecreaseScore takes the amount as a positive number, hence the sign change.
            gm.ScoreManager->DecreaseScore(-c.change);
        }
        EXPECT_EQ(gm.ScoreManager->GameScore(), c.total) << c.start << " " << c.change;
        EXPECT_GE(gm.ScoreManager->LevelScore(), 0);
    }
    gm.ScoreManager->SetScore(-40);
    EXPECT_EQ(gm.ScoreManager->GameScore(), 0) << "a negative record score reads as none";

    // One below the limit, so that adding 5 would overflow a plain 32-bit sum. The label, normally
    // level + 1, must stop at the same limit.
    gm.ActiveSaveData.startUpgradeLevelValueLevel = INT32_MAX - 1;
    StartUpgradeButton& level = Button(StartTypes::Level);
    // The record was changed behind the button's back, so it is rebuilt before upgrading.
    level.Build();
    // Upgrade raises the level without asking for money; the score is 0 here.
    level.Upgrade(5);
    EXPECT_EQ(gm.ActiveSaveData.startUpgradeLevelValueLevel, INT32_MAX);
    EXPECT_EQ(TextOf(level.upgradeLevelTextField), "等级" + std::to_string(INT32_MAX));
    EXPECT_EQ(level.GetPrice(), 4000) << "far beyond the last key the price holds";
}

TEST_F(StartUpgradeTest, ThePanelShowsFromItsRemoteLevelAndClosesOnTheFirstTouch) {
    StartAt(1, 0);
    EXPECT_FALSE(Panel().mainRoot->activeSelf()) << "level 1 shows no panel by default";
    EXPECT_TRUE(Button(StartTypes::Level).CurrentUpgrade()) << "its buttons are built all the same";

    Game::GameManager& gm = StartAt(2, 0);
    EXPECT_TRUE(Panel().mainRoot->activeSelf());
    gm.ScoreManager->IncreaseScore(10000);
    EXPECT_FALSE(Button(StartTypes::Income).IsRewarded()) << "the buttons follow the money";

    // The state is changed directly, without a simulated touch, and the panel is checked two
    // frames later.
    Game::GameStateHandler::Instance()->ChangeGameState(Game::GameState::InGame);
    runtime->StepFrames(2);
    EXPECT_FALSE(Panel().mainRoot->activeSelf()) << "the level's start closes the panel";

    remote->SetOverride("v1_start_upgrade_show_level_number", "5");
    // Displayed level 4 is one short of the override's 5, so the panel that level 2 showed by
    // default now stays closed.
    StartAt(4, 0);
    EXPECT_FALSE(Panel().mainRoot->activeSelf());
}

TEST_F(StartUpgradeTest, BuyingALevelRaisesTheBallsNumberLevelAtOnce) {
    Game::GameManager& gm = StartAt(2, 5000);
    runtime->StepFrames(5);
    Game::PlayerManager* player = Game::PlayerManager::Instance();
    ASSERT_NE(player, nullptr);
    // The test measures the rise from here, so it does not depend on the number the ball starts
    // with.
    const int before = player->NumberLevel();
    Button(StartTypes::Level).OnUpgrade();  // the gift
    Button(StartTypes::Level).OnUpgrade();  // one level for money
    EXPECT_EQ(gm.ActiveSaveData.startUpgradeLevelValueLevel, 2);
    // No frame is stepped between the clicks and this check, so the player must be updated within
    // the purchase itself. Two levels add 2, as the Level curve rises by 1 per level.
    EXPECT_EQ(player->NumberLevel(), before + 2);
}

}  // namespace

namespace {

TEST_F(StartUpgradeTest, SavedEndUpgradesTakeEffectAndABoughtShieldReachesTheBallAtOnce) {
    {
        // The record is written by hand because StartAt sets just the level and the money, and
        // this test needs saved end upgrades.
        Game::GameManager& first = StartGame();
        first.ActiveSaveData = Game::ActiveSaveData{};
        first.ActiveSaveData.levelNumber = 4;
        first.ActiveSaveData.endUpgradeShieldLevel = 3;
        first.ActiveSaveData.endUpgradePowerLevel = 2;
        first.SaveRecord();
    }
    Game::GameManager& gm = StartGame();
    runtime->StepFrames(5);
    EXPECT_EQ(Game::UpgradeValues::CurrentShieldValue(), 3) << "one shield per level";
    EXPECT_EQ(Game::UpgradeValues::CurrentPowerValue(), 2);
    Game::PlayerManager* player = Game::PlayerManager::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->ShieldCountForLevelEnd(), 3);

    Game::StartUpgradeButton* shield = Panel().EndUpgradeButton(StartTypes::Shield);
    ASSERT_NE(shield, nullptr);
    int raised = 0;
    // The lambda holds raised by reference; raised is declared first and therefore outlives link.
    auto link = Game::UpgradeValues::OnShieldValueChangedAction.SubscribeScoped([&] { ++raised; });
    // Goes past the payment in OnUpgrade, so the saved money plays no part. One call must raise
    // the action once and reach the player with no frame stepped.
    shield->Upgrade(1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(gm.ActiveSaveData.endUpgradeShieldLevel, 4);
    EXPECT_EQ(player->ShieldCountForLevelEnd(), 4);
}

}  // namespace

namespace {

TEST_F(StartUpgradeTest, ThePanelMakesWayForTheStore) {
    StartAt(2, 0);
    ASSERT_TRUE(Panel().mainRoot->activeSelf());
    Game::StoreUIManager* store = Game::StoreUIManager::Instance();
    ASSERT_NE(store, nullptr);
    store->OpenStore();
    // The panel is checked two frames after the store opens, and again two frames after it closes.
    runtime->StepFrames(2);
    EXPECT_FALSE(Panel().mainRoot->activeSelf());
    store->CloseStore();
    runtime->StepFrames(2);
    EXPECT_TRUE(Panel().mainRoot->activeSelf()) << "back on the start screen, the panel is back";
}

}  // namespace
