// The switch between the main game and the race in a window (an offscreen GL context): the
// frames of the start screen with the mode panel open, of the race behind its loading scene and
// of the main game again are drawn and saved; each looks different from the one before.
// Skipped without a GL context.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/scenes/game_scene.h"
#include "content/scenes/game_systems.h"
#include "content/scenes/race_content.h"
#include "platform/render/render_system.h"
#include "platform/render/texture_library.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"
#include "race/modes/game_mode_manager.h"
#include "race/modes/game_mode_ui.h"
#include "remote/publisher_extension.h"
#include "shell/game/game_manager.h"
#include "shell/game/game_window_test_fixture.h"

namespace {

class GameModesWindowTest : public testing_support::GameSceneWindowTest {
protected:
    GameModesWindowTest() : GameSceneWindowTest({540, 960}) {}
    static bool Differ(const platform::TextureImage& a, const platform::TextureImage& b) {
        return a.width == b.width && a.height == b.height && a.rgba != b.rgba;
    }
    const std::string& ActiveScene() { return runtime->sceneLoader().activeSceneName(); }

};

TEST_F(GameModesWindowTest, TheRaceAndTheMainGameAreDrawnAfterEachSwitch) {
    Game::GameManager& gm = StartInWindow();
    runtime->StepFrames(3);
    gm.ActiveSaveData.levelNumber = 5;
    gm.LevelManager->LoadLevel();
    runtime->StepFrames(3);
    Game::GameModeManager& modes = *Game::GameModeManager::Instance();
    Game::GameModeUI& ui = *modes.GetGameModeUI();
    ASSERT_TRUE(ui.GameModesButtonShown());
    ui.OnGameModesPanelButtonPressed();
    runtime->StepFrames(2);
    const platform::TextureImage panel = Shot("modes_panel");

    ui.SpawnedGameModeDict().at("Race")->ChangeScene();
    runtime->StepFrames(90);
    ASSERT_EQ(ActiveScene(), Game::Content::kRaceSceneName);
    runtime->StepFrames(3);
    const platform::TextureImage race = Shot("race_scene");
    EXPECT_TRUE(Differ(panel, race));

    ui.OnReturnToMainGame();
    runtime->StepFrames(90);
    ASSERT_EQ(ActiveScene(), Game::Content::kGameSceneName);
    runtime->StepFrames(3);
    const platform::TextureImage back = Shot("main_again");
    EXPECT_TRUE(Differ(race, back));
    EXPECT_TRUE(ui.GameModesButtonShown());
}

}  // namespace
