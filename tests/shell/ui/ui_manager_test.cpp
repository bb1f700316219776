/*
 * Drives the UI manager through its public calls and through game-state changes, then reads back
 * which panels are visible, what the labels say and which events were raised. Most tests use the
 * shared scene, where the manager has built its default screens and a fake host records its
 * requests to the level flow. The manager begins to follow the game state with the first step, so
 * tests that depend on this step once before changing the state. The last test builds its own
 * runtime to see start-up fail.
 */
#include <gtest/gtest.h>

#include "shell/ui/level_end_ui_reciver.h"
#include "shell/ui/ui_errors.h"
#include "shell/ui/ui_scene.h"

namespace {

using Game::GameState;
using testing_support::FakeRaceCounter;
using testing_support::FakeRewards;
using testing_support::FakeSpinWheel;
using testing_support::UiScene;

TEST_F(UiScene, DefaultScreensStartOnTheInGamePanelWithEveryPartInPlace) {
    EXPECT_TRUE(ui->isInitialized());
    ASSERT_NE(ui->fader(), nullptr);
    EXPECT_FLOAT_EQ(ui->fader()->alpha(), 0.0f);
    for (const auto* part : {ui->nextLevelButton.get(), ui->restartButton.get(), ui->settingsButton.get(),
                             ui->hapticButton.get(), ui->raceReadyButton.get()}) {
        EXPECT_NE(part, nullptr);
    }
    EXPECT_TRUE(ui->inGamePanelVisible());
    EXPECT_TRUE(ui->tutorialVisible());
    EXPECT_TRUE(ui->settingsButtonVisible());
    EXPECT_FALSE(ui->winPanelVisible() || ui->failPanelVisible() || ui->settingsPanelVisible());
    EXPECT_FALSE(ui->progressDisplayVisible() || ui->raceReadyButtonVisible());
    EXPECT_TRUE(ui->IsLevelEnd()) << "true from construction";

    ui->SetLevelText("12");
    ui->SetGameScoreText("1500");
    ui->SetLevelScoreText("80");
    EXPECT_EQ(ui->levelText(), "Level 12");
    EXPECT_EQ(ui->gameScoreText(), "1500");
    EXPECT_EQ(ui->levelScoreText(), "80");
    // The number is hidden by hand so that the next call has something to restore.
    ui->HideLevelNumberText();
    EXPECT_FALSE(ui->levelNumberTextVisible());
    ui->ShowInGameUI();
    EXPECT_TRUE(ui->levelNumberTextVisible()) << "the in-game screen shows it again";
}

TEST_F(UiScene, ScreensFollowTheGameState) {
    runtime.Step();  // the manager starts and follows the game state
    states().ChangeGameState(GameState::Store);
    EXPECT_FALSE(ui->inGamePanelVisible()) << "the store hides the in-game panel";
    EXPECT_FALSE(ui->settingsButtonVisible()) << "and the settings button";
    EXPECT_TRUE(ui->tutorialVisible());

    states().ChangeGameState(GameState::Init);
    EXPECT_TRUE(ui->inGamePanelVisible()) << "leaving the store restores both";
    EXPECT_TRUE(ui->settingsButtonVisible());

    // Goes through the store again so that both parts are hidden when the run begins. Otherwise
    // their being visible afterwards would prove nothing.
    states().ChangeGameState(GameState::Store);
    states().ChangeGameState(GameState::InGame);
    EXPECT_TRUE(ui->inGamePanelVisible());
    EXPECT_TRUE(ui->settingsButtonVisible());
    EXPECT_FALSE(ui->tutorialVisible()) << "the run hides the tutorial";

    // The score has to be raised before the state changes, because the manager picks up the
    // level's money when Finished arrives.
    score().IncreaseScore(140);
    states().ChangeGameState(GameState::Finished);
    EXPECT_EQ(ui->levelScore(), 140);
    EXPECT_EQ(ui->levelScoreText(), "140") << "the level's money on finish";
    EXPECT_TRUE(ui->inGamePanelVisible());

    ui->gameObject().SetActive(false);
    states().ChangeGameState(GameState::Store);
    ui->gameObject().SetActive(true);
    // The store was entered while the manager was disabled. Enabling it again does not catch up
    // with the missed change, so the panel keeps its earlier visibility.
    EXPECT_TRUE(ui->inGamePanelVisible()) << "a disabled manager stopped following";
}

TEST_F(UiScene, WinAndFailScreensRaiseTheirEventsAndSwitchPanels) {
    auto& wheel = AddPart<FakeSpinWheel>("SpinWheel");
    // Connected before any win is shown, because the manager hands the wheel its score as part of
    // showing the win screen.
    ui->spinController.Reset(&wheel);
    int wins = 0, fails = 0;
    ui->OnWinCase.Subscribe([&] { ++wins; });
    ui->OnFailCase.Subscribe([&] { ++fails; });
    runtime.Step();
    score().IncreaseScore(120);
    // Finishing stores 120 as the level score, and this is the number the wheel is built for
    // below.
    states().ChangeGameState(GameState::Finished);
    // Set by hand so that the win screen has a true flag to clear.
    ui->isGameStarted = true;

    ui->ShowWinCase();
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(ui->winPanelVisible()) << "no cosmetic manager: the win panel stays";
    EXPECT_FALSE(ui->inGamePanelVisible() || ui->failPanelVisible() || ui->progressDisplayVisible());
    EXPECT_TRUE(ui->spinWheelVisible());
    EXPECT_EQ(wheel.builtFor, std::vector<int32_t>{120});
    EXPECT_FALSE(ui->isGameStarted);

    ui->ShowInGameUI();
    EXPECT_FALSE(ui->spinWheelVisible());
    EXPECT_FALSE(ui->winPanelVisible());
    ui->AdjustWinEvent();
    EXPECT_EQ(wins, 2);
    EXPECT_TRUE(ui->inGamePanelVisible()) << "the win event alone changes no screen";

    ui->ShowFailCase();
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(ui->failPanelVisible());
    EXPECT_FALSE(ui->winPanelVisible());

    // No state change follows this increase, so a stored level score would still be 120. Getting
    // 120 + 30 = 150 shows that the race win asks the score manager directly.
    score().IncreaseScore(30);
    ui->ShowBaseWinCase();
    EXPECT_EQ(ui->levelScoreText(), "150") << "the race win reads the level's money itself";
    EXPECT_EQ(wheel.builtFor.back(), 150);
    EXPECT_TRUE(ui->winPanelVisible());
    EXPECT_FALSE(ui->failPanelVisible());
}

TEST_F(UiScene, WinWithACosmeticPendingShowsTheProgressInsteadOfTheWinPanel) {
    auto& rewards = AddPart<FakeRewards>("Cosmetics");
    ui->endRewardSource.Reset(&rewards);
    ui->ShowWinCase();
    EXPECT_TRUE(ui->progressDisplayVisible());
    EXPECT_FALSE(ui->winPanelVisible());

    ui->ShowInGameUI();
    EXPECT_FALSE(ui->progressDisplayVisible());
    // The cosmetic is still set, so this flag alone decides: once the last reward level is passed,
    // the win panel comes back.
    rewards.passedLastRewardLevel = true;
    ui->ShowWinCase();
    EXPECT_TRUE(ui->winPanelVisible()) << "every reward taken";
    EXPECT_FALSE(ui->progressDisplayVisible());
}

TEST_F(UiScene, NextCountsPlayedRandomLevelsOnlyInRandomModeAndEndsTheLevel) {
    int next = 0, restart = 0, haptic = 0;
    // Starts at -1, a value the counter never takes, so a handler that did not run cannot be
    // mistaken for a count of 0.
    int countSeenByNext = -1;
    ui->OnNextButtonClicked.Subscribe([&] {
        ++next;
        // The count is copied inside the handler because reading it after the press could not tell
        // whether it was raised before or after the event.
        countSeenByNext = host->record.playedRandomLevelCount;
    });
    ui->OnRestartButtonClicked.Subscribe([&] { ++restart; });
    ui->OnHapticButtonClicked.Subscribe([&] { ++haptic; });
    bool endFlagDuringStart = false;
    // The flag is likewise read during the event. Once LevelStarted returns it is already false.
    ui->OnLevelStarted.Subscribe([&] { endFlagDuringStart = ui->IsLevelEnd(); });

    ui->LevelStarted();
    EXPECT_TRUE(endFlagDuringStart) << "the event comes before the flag clears";
    EXPECT_FALSE(ui->IsLevelEnd());
    ui->NextLevelButtonAction();
    EXPECT_EQ(host->record.playedRandomLevelCount, 0) << "authored levels are not counted";
    EXPECT_TRUE(ui->IsLevelEnd());

    host->randomMode = true;
    ui->LevelStarted();
    // Both entry points, this one and NextLevelButtonAction, raise the next event, which is why
    // one call to each gives a total of 2.
    ui->NextButtonClicked();
    EXPECT_EQ(host->record.playedRandomLevelCount, 1) << "exactly one per press";
    EXPECT_EQ(countSeenByNext, 1) << "counted before the next level is asked for";
    EXPECT_EQ(next, 2);
    EXPECT_EQ(host->returnedToMainGame, 2) << "the race single-play check runs on every press";

    // Clears the level-end flag first, so that finding it true below is the result of the buttons
    // pressed here.
    ui->LevelStarted();
    ui->RestartButtonClicked();
    ui->HapticButtonClicked();
    EXPECT_TRUE(ui->IsLevelEnd());
    EXPECT_EQ(restart, 1);
    EXPECT_EQ(haptic, 1);
    EXPECT_EQ(host->record.playedRandomLevelCount, 1) << "restart counts nothing";

    ui->SetHost(nullptr);
    EXPECT_NO_THROW(ui->NextLevelButtonAction()) << "without a level flow the count is skipped";
    // The press is still announced without a host; only the work that needs the save record and
    // the level flow drops out.
    EXPECT_EQ(next, 3);
}

TEST_F(UiScene, OpenSettingsPausesAndShowsThePanelOrFailsWithoutOne) {
    int another = 0;
    ui->OnAnotherUI.Subscribe([&] { ++another; });
    ui->OpenSettings();
    EXPECT_EQ(states().CurrentState(), GameState::Paused);
    EXPECT_EQ(another, 1);
    EXPECT_TRUE(ui->settingsPanelVisible());

    // With the panel gone the call throws, and the event count stays at 1, so the missing panel is
    // noticed before the event is raised.
    ui->settings.Reset();
    try {
        ui->OpenSettings();
        FAIL() << "expected an error";
    } catch (const Game::MissingScreenPartError& e) {
        EXPECT_STREQ(e.what(), "Settings doesn't in the ui and inspector");
        EXPECT_EQ(e.parameter(), "settings");
    }
    EXPECT_EQ(another, 1);
}

TEST_F(UiScene, RaceReadyButtonStartsTheRaceAndClosesTheStartPanels) {
    auto& counter = AddPart<FakeRaceCounter>("RaceCounter");
    // The counter has to be connected before the click, since the click is what starts it.
    ui->raceCounter.Reset(&counter);
    int ready = 0;
    ui->OnRaceReadyButtonClicked.Subscribe([&] { ++ready; });
    ui->ShowRaceReadyButton();
    EXPECT_TRUE(ui->raceReadyButtonVisible());
    // A single click raises the event, starts the counter, hides the button itself and asks the
    // host to hide the store button and close the start panels.
    ASSERT_TRUE(ui->raceReadyButton->Click()) << "wired when the manager was created";
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(counter.started, 1);
    EXPECT_FALSE(ui->raceReadyButtonVisible());
    EXPECT_EQ(host->storeButtonHidden, 1);
    EXPECT_EQ(host->startPanelsClosed, 1);
}

TEST_F(UiScene, HapticTintGreysTheButton) {
    auto* image = ui->hapticButton->GetComponent<platform::ui::Image>();
    ASSERT_NE(image, nullptr);
    // The starting colour is kept because the test fixes no particular grey: the tint must differ
    // from it, and going back to white must restore it exactly.
    const glm::vec4 white = image->color();
    ui->SetHapticButtonTint(Game::ButtonTint::Grey);
    EXPECT_EQ(ui->hapticButtonTint(), Game::ButtonTint::Grey);
    EXPECT_NE(image->color(), white);
    ui->SetHapticButtonTint(Game::ButtonTint::White);
    EXPECT_EQ(image->color(), white);
}

TEST(UIManagerStartUp, AuthoredScreensWithoutAFaderStopStartUp) {
    platform::Runtime runtime;
    Game::UIManager* ui = nullptr;
    {
        platform::Scene::BuildScope scope(runtime.scene());
        ui = &runtime.scene().CreateGameObject("UI").AddComponent<Game::UIManager>();
        // One panel assigned inside the scope is enough for the manager to treat its screens as
        // authored. It then builds no defaults, so no fader is created either and Initialize has
        // none to find.
        ui->InGameUI.Reset(&runtime.scene().CreateGameObject("Panel", &ui->transform()));
    }
    EXPECT_FALSE(ui->winPanel) << "authored screens are kept as they are";
    try {
        ui->Initialize();
        FAIL() << "expected an error";
    } catch (const platform::FatalError& e) {
        EXPECT_STREQ(e.what(), "Fader not found! From UIManager!");
    }
}

}  // namespace
