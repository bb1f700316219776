/*
 * Sends simulated touches through the running UI and input manager and counts which side reacts.
 * The fixture subscribes counters to the steering events and the button events, and each test
 * alternates touches with stepped frames, then compares the counts. The counts add up over a whole
 * test, so an unchanged number proves that the latest touch had no effect there.
 */
#include <gtest/gtest.h>

#include "input/input_manager.h"
#include "presentation/settings/settings_manager.h"
#include "shell/ui/ui_scene.h"

namespace {

using testing_support::UiScene;

// The real screens with the real input manager: touches on buttons press them and never
// reach the steering; touches on the open play area do.
class UiTouchTest : public UiScene {
protected:
    UiTouchTest() {
        // The component has to be in the scene before the next line looks it up through Singleton.
        scene.CreateGameObject("InputManager").AddComponent<Game::InputManager>();
        inputManager = TavloCore::Singleton::Get<Game::InputManager>();
        // Takes arguments of any kind, because only the number of events matters here.
        inputManager->OnStartTouch.Subscribe([this](auto&&...) { ++steeringStarts; });
        inputManager->OnEndTouch.Subscribe([this](auto&&...) { ++steeringEnds; });
        ui->OnNextButtonClicked.Subscribe([this] { ++nextClicks; });
        ui->OnHapticButtonClicked.Subscribe([this] { ++hapticClicks; });
        ui->OnAnotherUI.Subscribe([this] { ++settingsOpened; });
    }
    Game::InputManager* inputManager = nullptr;
    int steeringStarts = 0, steeringEnds = 0, nextClicks = 0, hapticClicks = 0, settingsOpened = 0;
};

TEST_F(UiTouchTest, ButtonTouchesClickAndDoNotSteerWhileThePlayAreaSteers) {
    runtime.Step();
    const glm::vec2 playArea{270, 400};
    EXPECT_FALSE(uiSystem.IsOverUi(playArea)) << "the tutorial hint and the pills let touches through";
    finger.Drag(playArea, playArea + glm::vec2(60, 0), 5);
    runtime.StepFrames(8);
    // A drag is one start and one end, however many moves lie between them.
    EXPECT_EQ(steeringStarts, 1);
    EXPECT_EQ(steeringEnds, 1);

    const glm::vec2 haptic = CentreOf(*ui->hapticButton);
    EXPECT_TRUE(uiSystem.IsOverUi(haptic));
    finger.Tap(haptic);
    runtime.StepFrames(3);
    EXPECT_EQ(hapticClicks, 1);
    finger.Tap(CentreOf(*ui->settingsButton));
    runtime.StepFrames(3);
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_TRUE(ui->settingsPanelVisible());
    EXPECT_EQ(steeringStarts, 1) << "button touches never reach the steering";

    // Closes the panel opened by the tap above, so only the win screen is left to take the next
    // touches.
    ui->settings->SetActive(false);
    ui->ShowWinCase();
    const glm::vec2 next = CentreOf(*ui->nextLevelButton);
    finger.Tap(next);
    // The same point that steered at the beginning of the test; now it must not.
    finger.Tap(playArea);
    runtime.StepFrames(5);
    EXPECT_EQ(nextClicks, 1);
    EXPECT_EQ(steeringStarts, 1) << "the win screen's dim blocks the whole screen";
}

TEST_F(UiTouchTest, ButtonsOfAHiddenOrFadingScreenDoNotClick) {
    runtime.Step();
    // Measured while the win panel is hidden and used for all three taps, so only the state of the
    // screen differs between them.
    const glm::vec2 nextWhereItWouldBe = CentreOf(*ui->nextLevelButton);
    finger.Tap(nextWhereItWouldBe);
    runtime.StepFrames(3);
    EXPECT_EQ(nextClicks, 0) << "the win panel is hidden";

    ui->ShowWinCase();
    ui->fader()->FadeInOut();
    finger.Tap(nextWhereItWouldBe);
    runtime.StepFrames(3);
    EXPECT_EQ(nextClicks, 0) << "the fade covers the screen and takes the touch";
    // Gives the fade time to end. The final count of 1 also shows that the two earlier taps were
    // dropped and not delivered late.
    runtime.StepFrames(120);
    finger.Tap(nextWhereItWouldBe);
    runtime.StepFrames(3);
    EXPECT_EQ(nextClicks, 1) << "after the fade the button works again";
}

TEST_F(UiTouchTest, SettingsPanelOpensSwitchesAndClosesByTouch) {
    auto* settingsPanel = TavloCore::Singleton::Get<Game::SettingsManager>();
    ASSERT_NE(settingsPanel, nullptr);
    int soundClicks = 0, exits = 0;
    settingsPanel->OnSoundButtonClicked.Subscribe([&] { ++soundClicks; });
    settingsPanel->OnExitButtonClicked.Subscribe([&] { ++exits; });
    // Opening the panel has to pause a running game and closing it has to resume that game, so the
    // state is set to InGame first.
    states().ChangeGameState(Game::GameState::InGame);
    runtime.Step();
    // Each of the two exit buttons gets a full round of opening, flipping the sound and closing,
    // which makes two sound clicks and two exits in total.
    for (const platform::ui::Button* exit : {settingsPanel->exitButton.get(), settingsPanel->exitButton2.get()}) {
        finger.Tap(CentreOf(*ui->settingsButton));
        runtime.StepFrames(3);
        ASSERT_TRUE(settingsPanel->panelOpen());
        EXPECT_EQ(states().CurrentState(), Game::GameState::Paused);
        finger.Tap(CentreOf(*settingsPanel->soundButton));
        runtime.StepFrames(3);
        finger.Tap(CentreOf(*exit));
        runtime.StepFrames(3);
        EXPECT_FALSE(settingsPanel->panelOpen());
        EXPECT_EQ(states().CurrentState(), Game::GameState::InGame);
    }
    EXPECT_EQ(soundClicks, 2);
    EXPECT_EQ(exits, 2);
    EXPECT_FALSE(settingsPanel->SoundDisabled()) << "flipped twice";
    // The label ends in a space, which is part of the comparison.
    EXPECT_EQ(settingsPanel->soundButtonText->text(), "\u5f00 ");
}

}  // namespace
