/*
 * Covers what the player sees after a level: the cosmetic progress display, the manager that
 * remembers the won cosmetic, and the reward panel it creates. A fake reward source supplies the
 * cosmetic and its progress, while the fake host supplies the save record and the win event. Tests
 * set those values first, since the screens read them when shown or created, and then step frames
 * to look at an animation at its start, midway and at its end.
 */
#include <gtest/gtest.h>

#include "platform/scene/templates.h"
#include "shell/ui/level_end_reward_container.h"
#include "shell/ui/level_end_reward_manager.h"
#include "shell/ui/level_end_ui_reciver.h"
#include "shell/ui/level_screens.h"
#include "shell/ui/ui_scene.h"

namespace {

using testing_support::FakeRewards;
using testing_support::UiScene;

class LevelEndTest : public UiScene {
protected:
    // The base fixture and the rewards member are complete before this body runs, so the manager
    // and the fake both exist when they are joined.
    LevelEndTest() { ui->endRewardSource.Reset(&rewards); }
    Game::LevelEndUIReciver& display() {
        return *ui->progressRoot->GetComponentInChildren<Game::LevelEndUIReciver>(true);
    }
    FakeRewards& rewards = AddPart<FakeRewards>("Cosmetics");
};

TEST_F(LevelEndTest, ProgressLabelAnimatesFromZeroToTheTruncatedPercent) {
    ui->ShowWinCase();
    Game::LevelEndUIReciver& shown = display();
    EXPECT_EQ(shown.percentText->text(), "0%") << "at the start of the animation";
    EXPECT_EQ(shown.cosmeticImage->fillAmount(), 0.0f);
    EXPECT_EQ(shown.cosmeticImage->sprite(), "hat_1");
    EXPECT_EQ(shown.siluetImage->sprite(), "hat_1_silhouette");
    runtime.StepFrames(22);  // 0.367 s: about half way, linear
    const std::string midway = shown.percentText->text();
    // Half of 0.756 is 0.378, and 22 frames fall slightly short of half way. Two neighbouring
    // values are accepted so that rounding in the frame times cannot decide the result.
    EXPECT_TRUE(midway == "36%" || midway == "37%") << midway;
    runtime.StepFrames(30);
    EXPECT_EQ(shown.percentText->text(), "75%") << "0.756 truncates to 75";
    // The image gets the exact fraction; only the label is cut down to whole percents.
    EXPECT_NEAR(shown.cosmeticImage->fillAmount(), 0.756f, 1e-5f);
    EXPECT_FALSE(shown.filling());

    rewards.progress = 0.3f;
    ui->ShowWinCase();  // shown again: the animation restarts
    EXPECT_EQ(shown.percentText->text(), "0%");
    // Ten frames leave the new animation unfinished, so the check below sees it interrupted and
    // not simply completed.
    runtime.StepFrames(10);
    ui->ShowInGameUI();
    EXPECT_FALSE(shown.filling()) << "hiding the display stops the fill";
}

// Cutting off instead of rounding means 0.999 still reads 99%, and the label reaches 100% only
// when the progress is full.
TEST_F(LevelEndTest, PercentTextTruncates) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0%"}, {0.756f, "75%"}, {0.999f, "99%"}, {1.0f, "100%"}};
    for (auto [progress, text] : cases) EXPECT_EQ(Game::TruncatedPercentText(progress), text) << progress;
}

TEST_F(LevelEndTest, NoCosmeticLeavesTheDisplayAsItWas) {
    rewards.cosmetic.reset();
    ui->ShowWinCase();
    EXPECT_EQ(display().percentText->text(), "0%");
    EXPECT_FALSE(display().filling());
}

TEST_F(LevelEndTest, RewardManagerKeepsTheCosmeticOfTheLevelWonAfterItsDelay) {
    auto* manager = ui->gameObject().GetComponentInChildren<Game::LevelEndRewardManager>();
    ASSERT_NE(manager, nullptr);
    // The cosmetic is still empty further down, which shows that a win raised before the
    // subscription is lost and not stored for later.
    host->levelWin.Raise();  // too early: not subscribed yet
    runtime.Step();
    EXPECT_TRUE(manager->IsInit());
    Game::LevelEndRewardManager* registered = nullptr;
    EXPECT_TRUE(TavloCore::TavloObjectHelper::TryToGetObj(manager->InstanceID(), registered));
    EXPECT_EQ(registered, manager);
    EXPECT_FALSE(manager->subscribedToWin());
    // Seven frames are about 0.117 s, just past the delay, whereas the single step before was not
    // enough.
    runtime.StepFrames(7);  // 0.1 s later
    EXPECT_TRUE(manager->subscribedToWin());
    EXPECT_FALSE(manager->targetCosmeticData());
    host->levelWin.Raise();
    ASSERT_TRUE(manager->targetCosmeticData());
    EXPECT_EQ(manager->targetCosmeticData()->id, "hat_1");
}

// Halves go up, so 24.5 gives 25 where rounding to even would give 24. Values that round to 0,
// such as 0.4, give an empty string.
TEST(HashDigitsPattern, RoundsAndShowsNothingForZero) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, ""}, {0.4f, ""}, {0.5f, "1"}, {24.5f, "25"}, {99.6f, "100"}};
    for (auto [value, text] : cases) EXPECT_EQ(Game::HashDigits(value), text) << value;
}

TEST_F(LevelEndTest, RewardPanelFillsFromTheSavedProgressThenOffersNoThanks) {
    auto* manager = ui->gameObject().GetComponentInChildren<Game::LevelEndRewardManager>();
    Game::LevelEndRewardContainer* panel = manager->CreateRewardContainer();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->fillImage->sprite(), manager->color);
    EXPECT_EQ(panel->shadowImage->sprite(), manager->shadow);
    EXPECT_EQ(panel->progressText->text(), "%") << "saved progress 0 shows no digits";
    EXPECT_EQ(panel->rewardedButtonImage->sprite(), panel->rewardedButtonSprite) << "target 25 < 100";
    EXPECT_EQ(panel->rewardedButtonAction(), Game::LevelEndRewardContainer::RewardedButtonAction::Collect);
    EXPECT_FALSE(panel->rewardedButton->interactable());
    EXPECT_FALSE(panel->noThanksButton->gameObject().activeSelf());

    // 61 frames are about 1.017 s, one frame more than a fill of one second needs. Until it ends
    // the rewarded button cannot be pressed.
    runtime.StepFrames(61);
    EXPECT_EQ(panel->progressText->text(), "%25");
    EXPECT_FLOAT_EQ(panel->fillImage->fillAmount(), 0.25f);
    EXPECT_TRUE(panel->rewardedButton->interactable());
    EXPECT_EQ(panel->savedProgress(), 25);
    EXPECT_FALSE(panel->noThanksButton->gameObject().activeSelf());
    // 181 frames are about 3.017 s, so the button shown now was still held back right after the
    // fill.
    runtime.StepFrames(181);
    EXPECT_TRUE(panel->noThanksButton->gameObject().activeSelf()) << "3 s after the fill";

    // The reference is taken before the click because the panel pointer must not be used once its
    // object is gone. It turns empty after the next step.
    platform::Ref<platform::GameObject> panelObject(&panel->gameObject());
    EXPECT_TRUE(panel->noThanksButton->Click());
    runtime.Step();
    EXPECT_FALSE(panelObject) << "no thanks destroys the panel";
}

TEST_F(LevelEndTest, RewardPanelFromHighSavedProgressShowsCollectAndWiresTheRewardedAction) {
    // Must be set before the panel is created, because the panel takes its starting value from the
    // record. 80 plus a gain of 25 is 105, which passes 100 and selects the other sprite and
    // action.
    host->record.levelEndRewardProgress = 80;
    auto* manager = ui->gameObject().GetComponentInChildren<Game::LevelEndRewardManager>();
    Game::LevelEndRewardContainer* panel = manager->CreateRewardContainer();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->progressText->text(), "%80");
    EXPECT_EQ(panel->rewardedButtonImage->sprite(), panel->collectButtonSprite) << "target 105";
    EXPECT_EQ(panel->rewardedButtonAction(), Game::LevelEndRewardContainer::RewardedButtonAction::Rewarded);
    // Half a second is about the middle of the fill, so disabling the panel has a running
    // animation to stop.
    runtime.StepFrames(30);
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(panel->animating()) << "disabling stops the fill";
    manager->levelEndRewardContainer = "NoSuchTemplate";
    EXPECT_EQ(manager->CreateRewardContainer(), nullptr);
}

}  // namespace
