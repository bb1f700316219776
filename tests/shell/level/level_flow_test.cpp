// The level lifecycle inside the real game scene: level order across wins, the win and fail
// paths with the real game manager and screens.

#include <gtest/gtest.h>

#include "player/player_holder.h"
#include "shell/game/game_test_fixture.h"
#include "shell/level/level.h"
#include "platform/render/render_settings.h"
#include "shell/state/game_state_handler.h"
#include "track/road/remote_material_changer.h"

namespace {

using testing_support::GameSceneTest;

// Each test must store StartGame's result in gm before it uses CurrentLevelName, CurrentLevel or
// WinAndContinue, as these go through that pointer.
class LevelFlowTest : public GameSceneTest {
protected:
    // Gives an empty string when no level is loaded, so a name check fails with a readable message
    // instead of a crash.
    std::string CurrentLevelName() {
        Game::LevelMono* level = gm->LevelManager->CurrentLevel();
        return level ? level->gameObject().name() : std::string();
    }
    // The manager hands out the base type, and the cast is null for another kind of level or for
    // none. Call this only once a level is in.
    Game::Level& CurrentLevel() { return *dynamic_cast<Game::Level*>(gm->LevelManager->CurrentLevel()); }

    // Wins the current level and presses next; steps until the next level is in.
    void WinAndContinue() {
        // Kept to notice the swap: the wait below ends when the manager's current level is another
        // object. Comparing names would not do, since a list may bring the same template back.
        Game::LevelMono* before = gm->LevelManager->CurrentLevel();
        CurrentLevel().WinLevel();
        gm->UIManager->NextButtonClicked();
        // The limit of 240 frames, four seconds at sixty a second, keeps a load that never comes
        // from hanging the test. The extra step afterwards gives the new level its first frame.
        runtime->StepUntil([&] { return gm->LevelManager->CurrentLevel() != before; }, 240);
        runtime->Step();
    }
    int CountEvents(const std::string& name) const {
        int count = 0;
        for (const std::string& line : analytics->recordedLines()) {
            // The search includes the quotes around the name, so an event whose name merely begins
            // the same way is not counted.
            count += line.find("\"event\":\"" + name + "\"") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    Game::GameManager* gm = nullptr;
};

TEST_F(LevelFlowTest, AuthoredLevelsThenTheRandomListCycledForEver) {
    gm = &StartGame();
    runtime->Step();
    EXPECT_EQ(CurrentLevelName(), "Level_1");
    EXPECT_EQ(runtime->scene().fatalError(), "");
    ASSERT_NE(Game::PlayerHolder::Instance(), nullptr);
    EXPECT_NE(Game::PlayerHolder::Instance()->PlayerManager(), nullptr) << "the level's holder made the ball";
    WinAndContinue();
    EXPECT_EQ(CurrentLevelName(), "Level_2");

    // Jumps ahead instead of winning eight more levels. Number and index count from zero, so 9
    // stands for Level_10, the last authored one.
    gm->ActiveSaveData.levelNumber = 9;
    gm->ActiveSaveData.levelIndex = 9;
    gm->LevelManager->LoadLevel(9);
    runtime->Step();
    EXPECT_EQ(CurrentLevelName(), "Level_10");
    WinAndContinue();
    EXPECT_EQ(CurrentLevelName(), "RandomLevel_1") << "after the last authored level";
    EXPECT_TRUE(gm->ActiveSaveData.isRandom);
    EXPECT_EQ(gm->UIManager->levelText(), "Level 11");

    // Five wins starting on RandomLevel_1 go through the other four and then wrap round to the
    // first.
    for (const char* next :
         {"RandomLevel_2", "RandomLevel_3", "RandomLevel_4", "RandomLevel_5", "RandomLevel_1"}) {
        WinAndContinue();
        EXPECT_EQ(CurrentLevelName(), next);
    }
    // Winning Level_10 made it 10, and the five random wins above add 5.
    EXPECT_EQ(gm->ActiveSaveData.levelNumber, 15);
    // Winning Level_10 switched to random mode before its next press, so that press counts too.
    EXPECT_EQ(gm->ActiveSaveData.playedRandomLevelCount, 6) << "one per next press in random mode";
}

TEST_F(LevelFlowTest, AnIndexPastTheEndPlaysTheLastLevel) {
    gm = &StartGame();
    // With ten authored levels index 42 is clamped to 9, which loads Level_10.
    gm->ActiveSaveData.levelIndex = 42;
    gm->LevelManager->LoadLevel(42);
    runtime->Step();
    EXPECT_EQ(CurrentLevelName(), "Level_10");

    gm->ActiveSaveData.isRandom = true;
    // The manager keeps its own random flag beside the one in the record, so the test sets both
    // before loading. With five random levels index 42 becomes 4.
    gm->LevelManager->SetIsRandom(true);
    gm->LevelManager->LoadLevel(42);
    runtime->Step();
    EXPECT_EQ(CurrentLevelName(), "RandomLevel_5");
    EXPECT_EQ(gm->LevelManager->CurrentLevelIndex(), 4) << "the clamped index is kept";
}

TEST_F(LevelFlowTest, WinInTheGameSavesOnceThenShowsTheWinScreen) {
    gm = &StartGame();
    runtime->StepFrames(2);
    Game::Level& level = CurrentLevel();
    EXPECT_EQ(Game::GameStateHandler::Instance()->CurrentState(), Game::GameState::Init);
    int winActions = 0;
    level.OnWinAction.Subscribe([&] { ++winActions; });

    level.WinLevel();
    // The second call must do nothing: otherwise the level number would be 2 and the event would
    // be logged twice.
    level.WinLevel();
    EXPECT_EQ(gm->ActiveSaveData.levelNumber, 1);
    EXPECT_EQ(gm->ActiveSaveData.levelIndex, 1);
    // A separate save manager reads the file, so the check does not lean on the record the game
    // holds in memory.
    Game::LocalDiskSaveManager disk;
    EXPECT_EQ(disk.Load<Game::ActiveSaveData>()->levelNumber, 1) << "written at once";
    EXPECT_EQ(CountEvents("level_completed"), 1);
    EXPECT_FALSE(gm->UIManager->winPanelVisible() || gm->UIManager->progressDisplayVisible());

    // Seventy frames are about 1.17 seconds, just past the one-second wait between the win and its
    // screen.
    runtime->StepFrames(70);
    EXPECT_EQ(winActions, 1);
    // Either panel counts, since a win may bring up the progress display in place of the win
    // panel.
    EXPECT_TRUE(gm->UIManager->winPanelVisible() || gm->UIManager->progressDisplayVisible());
    EXPECT_EQ(gm->ActiveSaveData.levelNumber, 1) << "still saved once";
}

TEST_F(LevelFlowTest, FailShowsTheFailScreenAndSavesTheMoney) {
    gm = &StartGame();
    runtime->StepFrames(2);
    gm->ScoreManager->IncreaseScore(40);
    CurrentLevel().FireLevelFailCase();
    EXPECT_TRUE(gm->UIManager->failPanelVisible());
    EXPECT_EQ(CountEvents("level_failed"), 1);
    Game::LocalDiskSaveManager disk;
    EXPECT_EQ(disk.Load<Game::ActiveSaveData>()->score, 40);
    // A fail saves the money but does not advance, so the same level comes next.
    EXPECT_EQ(gm->ActiveSaveData.levelNumber, 0);
}

TEST_F(LevelFlowTest, ASecondNextOrRestartPressWhileALoadIsPendingDoesNothing) {
    gm = &StartGame();
    gm->ActiveSaveData.isRandom = true;
    gm->ActiveSaveData.levelNumber = 10;
    gm->ActiveSaveData.levelIndex = 0;
    gm->LevelManager->SetIsRandom(true);
    gm->LevelManager->LoadLevel(0);
    runtime->Step();
    int loads = 0;
    // Subscribed after the first load, so that one is not counted.
    gm->LevelManager->OnAfterLevelLoad.Subscribe([&](const Game::AfterLevelLoadEventArgs&) { ++loads; });
    const int playedBefore = gm->ActiveSaveData.playedRandomLevelCount;

    CurrentLevel().WinLevel();
    // Two presses fall in one frame, then a third next press and a restart follow after a step.
    // Only the first may lead to a load. A second one would move on to RandomLevel_3 or add to the
    // played count.
    gm->UIManager->NextButtonClicked();
    gm->UIManager->NextButtonClicked();
    runtime->Step();
    gm->UIManager->NextButtonClicked();
    gm->UIManager->RestartButtonClicked();
    // Runs well beyond the time a load takes, so a second load queued by the extra presses would
    // be seen.
    runtime->StepFrames(240);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(gm->ActiveSaveData.playedRandomLevelCount, playedBefore + 1) << "one random level played";
    EXPECT_EQ(CurrentLevelName(), "RandomLevel_2");

    // Once the level is in, the buttons work again.
    CurrentLevel().FireLevelFailCase();
    // Here restart comes first and wins: the second restart and the next press are ignored, so
    // RandomLevel_2 is loaded again and not its successor.
    gm->UIManager->RestartButtonClicked();
    gm->UIManager->RestartButtonClicked();
    gm->UIManager->NextButtonClicked();
    runtime->StepFrames(240);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(gm->ActiveSaveData.playedRandomLevelCount, playedBefore + 1) << "restart counts nothing";
    EXPECT_EQ(CurrentLevelName(), "RandomLevel_2");
}

TEST_F(LevelFlowTest, TheCurrentIndexIsClampedAgainstTheListInUse) {
    gm = &StartGame();
    Game::LevelManager& levels = *gm->LevelManager;
    // With lists of two and five, a clamp against the wrong list gives a different answer: index 4
    // would come out as 1.
    levels.levelList.resize(2);  // fewer authored levels than the five random ones
    levels.SetIsRandom(true);
    levels.SetCurrentLevelIndex(4);
    EXPECT_EQ(levels.CurrentLevelIndex(), 4) << "a random index is kept within the random list";
    levels.SetCurrentLevelIndex(9);
    EXPECT_EQ(levels.CurrentLevelIndex(), 4);
    levels.SetCurrentLevelIndex(-1);
    EXPECT_EQ(levels.CurrentLevelIndex(), -1) << "no lower clamp";
    // A load takes the saved random index through the same clamp.
    gm->ActiveSaveData.isRandom = true;
    // Index 3 is valid only in the random list; a clamp against the two authored levels would turn
    // it into 1.
    gm->ActiveSaveData.levelIndex = 3;
    levels.LoadLevel(3);
    EXPECT_EQ(CurrentLevelName(), "RandomLevel_4");

    levels.SetIsRandom(false);
    levels.SetCurrentLevelIndex(4);
    EXPECT_EQ(levels.CurrentLevelIndex(), 1) << "authored mode clamps to the authored list";
    levels.SetIsRandom(true);
    // With nothing in the random list the two authored levels set the bound again, so 4 becomes 1.
    levels.randomLevelList.clear();
    levels.SetCurrentLevelIndex(4);
    EXPECT_EQ(levels.CurrentLevelIndex(), 1) << "an empty random list falls back to the authored one";
}

TEST_F(LevelFlowTest, LevelsShowTheirOwnLookOrTheRemoteOverrideAndSideRoadsTheirs) {
    // Set before StartGame because remote values are read once per run. Each value is a displayed
    // level number and a zero-based entry of the material list: "1,2" gives level 1 the third road
    // material, and "5,1" gives level 5 the second road-side material.
    remote->SetOverride("v0_override_level_road_material", "1,2");
    remote->SetOverride("v0_override_level_road_side_material", "5,1");
    gm = &StartGame();
    runtime->Step();
    auto* looks = runtime->scene().FindFirst<Game::RemoteMaterialChanger>();
    ASSERT_NE(looks, nullptr);
    EXPECT_TRUE(looks->RemoteMaterialSettingsList().empty()) << "no random looks unless asked for";

    // A pointer, because it has to be aimed at the new level after the load further down.
    Game::Level* level = &CurrentLevel();
    EXPECT_FALSE(level->RandRemoteSettings());
    EXPECT_EQ(platform::RenderSettings::Current().skybox, level->skyboxMaterial) << "the level's own sky";
    EXPECT_EQ(level->roadRenderer->sharedMaterial(0), looks->roadMaterialList[2]) << "level 1: remote road";
    EXPECT_EQ(level->roadRenderer->sharedMaterial(1), level->sideMaterial) << "level 1: its own road side";

    // Level_5 has side roads; level 5's road-side override picks their road look too.
    gm->ActiveSaveData.levelNumber = 4;
    gm->ActiveSaveData.levelIndex = 4;
    gm->LevelManager->LoadLevel(4);
    runtime->Step();
    level = &CurrentLevel();
    ASSERT_EQ(CurrentLevelName(), "Level_5");
    ASSERT_FALSE(level->additionalRoads.empty());
    EXPECT_EQ(level->roadRenderer->sharedMaterial(0), level->roadMaterial) << "level 5: its own road";
    EXPECT_EQ(level->roadRenderer->sharedMaterial(1), looks->roadSideMaterialList[1]);
    // Entry 1 of the road-side override also selects entry 1 of the side-road list, so a side road
    // differs from the main road in slot 0 while both share the same edge in slot 1.
    for (const auto& sideRoad : level->additionalRoads) {
        EXPECT_EQ(sideRoad->sharedMaterial(0), looks->sideRoadMaterialList[1]);
        EXPECT_EQ(sideRoad->sharedMaterial(1), looks->roadSideMaterialList[1]) << "as the main road's side";
    }
}

}  // namespace
