/*
 * Drives the settings panel in the game scene by clicking its buttons, and checks that the panel,
 * the managers that obey it and the settings file agree. The stored integers are disabled flags,
 * so 1 means off. Each test starts the game before it asks for the panel. The restart test resets
 * the services and starts again to see what a second run reads back.
 */
#include <gtest/gtest.h>

#include "platform/storage/settings_store.h"
#include "presentation/settings/settings_manager.h"
#include "shell/game/game_test_fixture.h"
#include "shell/state/game_state_handler.h"

namespace {
using testing_support::GameSceneTest;

class SettingsPanelTest : public GameSceneTest {
protected:
    // Looked up on each call, so it still finds the right panel after ResetServices and a second
    // StartGame. With no panel registered it throws, which ends the test with a message instead of
    // a null dereference.
    Game::SettingsManager& Panel() {
        auto* settingsPanel = TavloCore::Singleton::Get<Game::SettingsManager>();
        if (!settingsPanel) throw std::runtime_error("the game scene has no settings panel");
        return *settingsPanel;
    }
    Game::GameStateHandler& States() { return *Game::GameStateHandler::Instance(); }
    // What a new process would read from the settings file.
    int StoredOnDisk(const char* key) {
        // A second store on the same file holds nothing of the running store's memory, so it sees
        // only what was written. The default of -1 tells a missing key from a stored 0 or 1.
        platform::SettingsStore fresh(folder.path() / "settings.json");
        return fresh.GetInt(key, -1);
    }
};

TEST_F(SettingsPanelTest, FreshInstallStartsWithMusicOffAndThePanelClosed) {
    Game::GameManager& gm = StartGame();
    Game::SettingsManager& panel = Panel();
    EXPECT_FALSE(panel.panelOpen());
    EXPECT_TRUE(panel.MusicDisabled());
    EXPECT_FALSE(panel.SoundDisabled());
    EXPECT_FALSE(panel.HapticDisabled());
    EXPECT_TRUE(gm.audioManager()->DisableMusic());
    EXPECT_FALSE(gm.audioManager()->DisableAudio());
    // The label names the current state, off for music and on for sound; the trailing spaces
    // belong to the expected text.
    EXPECT_EQ(panel.musicButtonText->text(), "\u5173   ");
    EXPECT_EQ(panel.soundButtonText->text(), "\u5f00 ");
}

TEST_F(SettingsPanelTest, OpeningPausesAndEachExitReturnsToTheStateBefore) {
    Game::GameManager& gm = StartGame();
    Game::SettingsManager& panel = Panel();
    for (Game::GameState before :
         {Game::GameState::Init, Game::GameState::InGame, Game::GameState::Bonus, Game::GameState::Finished}) {
        // Four states times two exit buttons make eight rounds on one panel, so anything left over
        // from one round shows up in the next.
        for (platform::ui::Button* exit : {panel.exitButton.get(), panel.exitButton2.get()}) {
            States().ChangeGameState(before);
            gm.UIManager->settingsButton->Click();
            EXPECT_TRUE(panel.panelOpen());
            EXPECT_EQ(States().CurrentState(), Game::GameState::Paused);
            EXPECT_TRUE(gm.InputManager->DisableInput());
            ASSERT_TRUE(exit->Click());
            EXPECT_FALSE(panel.panelOpen());
            EXPECT_EQ(States().CurrentState(), before);
            EXPECT_FALSE(gm.InputManager->DisableInput()) << "input comes back with the exit";
        }
    }
}

TEST_F(SettingsPanelTest, OpeningTheStoreClosesThePanelAndLeavingItComesBackToThePanel) {
    Game::GameManager& gm = StartGame();
    runtime->Step();
    States().ChangeGameState(Game::GameState::InGame);
    gm.UIManager->OpenSettings();
    States().ChangeGameState(Game::GameState::Store);  // the store opens over the panel
    EXPECT_FALSE(Panel().panelOpen());
    // The states ran InGame, Paused, Store, Paused. The exit must still find InGame, so passing
    // through the store may not replace the state remembered at the first opening.
    States().ChangeGameState(Game::GameState::Paused);  // and returns to the state it found
    EXPECT_TRUE(Panel().panelOpen()) << "never paused without the panel";
    Panel().exitButton2->Click();
    EXPECT_EQ(States().CurrentState(), Game::GameState::InGame) << "back to the run, not to the store";
    EXPECT_FALSE(Panel().panelOpen());
    EXPECT_FALSE(gm.InputManager->DisableInput());
}

TEST_F(SettingsPanelTest, SwitchesAreStoredAtOnceAndSurviveARestart) {
    {
        Game::GameManager& gm = StartGame();
        Game::SettingsManager& panel = Panel();
        gm.UIManager->OpenSettings();
        // A fresh install has sound and haptics on and music off, so one click each gives the
        // flags 1, 0 and 1 checked below.
        panel.soundButton->Click();
        panel.musicButton->Click();
        panel.hapticButton->Click();
        EXPECT_TRUE(gm.audioManager()->DisableAudio());
        EXPECT_FALSE(gm.audioManager()->DisableMusic());
        EXPECT_TRUE(gm.HapticManager->IsDisable);
        EXPECT_TRUE(gm.ActiveSaveData.hapticDisabled) << "the record follows in memory";
        EXPECT_EQ(gm.UIManager->hapticButtonTint(), Game::ButtonTint::Grey);
        EXPECT_EQ(StoredOnDisk("TavloPlayerSound"), 1);
        EXPECT_EQ(StoredOnDisk("TavloPlayerMusicNew"), 0);
        EXPECT_EQ(StoredOnDisk("TavloPlayerHaptic"), 1);
        EXPECT_EQ(panel.soundButtonText->text(), "\u5173   ");
        EXPECT_EQ(panel.musicButtonText->text(), "\u5f00 ");
    }
    ResetServices();
    Game::GameManager& gm = StartGame();
    EXPECT_TRUE(gm.audioManager()->DisableAudio());
    EXPECT_FALSE(gm.audioManager()->DisableMusic());
    EXPECT_TRUE(gm.HapticManager->IsDisable);
    EXPECT_TRUE(Panel().SoundDisabled());
    EXPECT_FALSE(Panel().MusicDisabled());
}

TEST_F(SettingsPanelTest, TheInGameHapticButtonIsThePanelsSwitch) {
    Game::GameManager& gm = StartGame();
    gm.UIManager->HapticButtonClicked();
    EXPECT_TRUE(Panel().HapticDisabled());
    EXPECT_TRUE(gm.HapticManager->IsDisable);
    EXPECT_EQ(StoredOnDisk("TavloPlayerHaptic"), 1) << "kept across a restart, not only in the record";
    gm.UIManager->HapticButtonClicked();
    EXPECT_FALSE(gm.HapticManager->IsDisable);
    EXPECT_EQ(gm.UIManager->hapticButtonTint(), Game::ButtonTint::White);
}

}  // namespace
