/*
 * Runs the game scene through its life: first start, restart from a save, migration, wins, fails,
 * pausing. Most tests call StartGame, act through the GameManager or the UI, then compare the
 * record in memory, the file on disk and what the UI shows. Settings or record values that a start
 * should pick up must be written before that StartGame call. Level numbers and indices count from
 * 0, while level names and the level text count from 1. The migration rules are also tested
 * directly, without a scene, and one test builds a scene that lacks its level manager.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/runtime/application.h"
#include "shell/game/game_test_fixture.h"
#include "shell/game/version_migration.h"
#include "shell/level/level.h"
#include "shell/save/local_disk_save_manager.h"
#include "shell/state/game_state_handler.h"
#include "shell/ui/ui_manager.h"

namespace {
using testing_support::GameSceneTest;

// Reads in binary so that the byte order mark and line ends are compared as they are. A file that
// can't be opened gives an empty string.
std::string RawBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The exact bytes of a first save: a UTF-8 byte order mark, then JSON without spaces. The
// comparison is by bytes, so adding, renaming or reordering a saved field means changing this text
// too. The version is the one part that varies.
std::string FreshInstallFile(const std::string& version) {
    return "\xEF\xBB\xBF{\"levelNumber\":0,\"levelIndex\":0,\"score\":0,\"isRandom\":false,"
           "\"allUpgradeSaveDataList\":[],\"zoneSaveDataList\":[],\"gameVersion\":\"" +
           version +
           "\",\"hapticDisabled\":false,\"soundDisabled\":false,\"startUpgradeIncomeLevel\":0,"
           "\"startUpgradeLevelValueLevel\":0,\"startIncomeRewardedLevel\":0,\"startValueRewardedLevel\":0,"
           "\"levelEndRewardProgress\":0,\"ratingPopupShown\":false,\"ratingPopupShownSecondTime\":false,"
           "\"playedRandomLevelCount\":0,\"highScore\":0,\"highDistance\":0,\"levelEndCompleteCount\":0,"
           "\"endUpgradeShieldLevel\":0,\"endUpgradePowerLevel\":0,\"endShieldedRewardedLevel\":0,"
           "\"endPowerRewardedLevel\":0,\"endPowerFreebieCollected\":false,\"endShieldFreebieCollected\":false,"
           "\"startLevelFreebieCollected\":false,\"startIncomeFreebieCollected\":false,"
           "\"remoteStoreForceLevels\":\"\",\"lastGenericOfferShownLevelNumber\":-1,\"gameModesOffered\":false}";
}

TEST_F(GameSceneTest, FreshInstallWritesTheRecordAndLoadsTheFirstLevel) {
    Game::GameManager& gm = StartGame();
    // Nothing has been played or saved by the test yet, so the start itself must have written this
    // file.
    EXPECT_EQ(RawBytes(SavePath()), FreshInstallFile(platform::Application::version()));
    EXPECT_EQ(gm.LevelManager->CurrentLevelIndex(), 0);
    ASSERT_NE(gm.LevelManager->CurrentLevel(), nullptr);
    EXPECT_EQ(gm.LevelManager->CurrentLevel()->gameObject().name(), "Level_1");
    EXPECT_EQ(gm.UIManager->levelText(), "Level 1");
    EXPECT_TRUE(gm.UIManager->inGamePanelVisible());
    EXPECT_TRUE(gm.UIManager->tutorialVisible());
    EXPECT_TRUE(gm.LevelManager->CurrentLevel()->isInitialized()) << "the level initializes on its lookup";
    EXPECT_NE(gm.StateMachine().CurrentState(), nullptr);
}

TEST_F(GameSceneTest, SecondStartKeepsEveryValueAndResumesTheSavedLevel) {
    {
        // The block ends the use of this reference before the second StartGame, which returns its
        // own GameManager.
        Game::GameManager& gm = StartGame();
        gm.ActiveSaveData.levelNumber = 6;
        gm.ActiveSaveData.levelIndex = 6;
        gm.ActiveSaveData.score = 321;
        gm.ActiveSaveData.SetUpgrade({"start_level", 3, 4});
        // The values above were set in memory; this call puts them on disk, where the next start
        // finds them.
        gm.SaveRecord();
    }
    // Taken before the second start, so a field that loading loses or rewrites shows up as a
    // difference in the bytes.
    const std::string before = RawBytes(SavePath());
    Game::GameManager& gm = StartGame();
    EXPECT_EQ(RawBytes(SavePath()), before) << "loading and writing back changes nothing";
    EXPECT_EQ(gm.ActiveSaveData.score, 321);
    EXPECT_EQ(gm.ScoreManager->GameScore(), 321);
    EXPECT_EQ(gm.UIManager->gameScoreText(), "321");
    EXPECT_EQ(gm.UIManager->levelText(), "Level 7");
    EXPECT_EQ(gm.LevelManager->CurrentLevel()->gameObject().name(), "Level_7");
    ASSERT_EQ(gm.ActiveSaveData.allUpgradeSaveDataList.size(), 1u) << "an entry without an upgrade is kept";
    EXPECT_EQ(gm.ActiveSaveData.allUpgradeSaveDataList[0].upgradeLevel, 3);
}

TEST_F(GameSceneTest, OlderVersionMigratesAndImportsTheEarlierFormat) {
    // These are keys of the earlier format and must be in place before StartGame, which does the
    // import. An active_level of 13 counts from 1, so it becomes levelNumber 12; with 10 authored
    // levels, 12 - 10 = 2 random levels have been played.
    settings->SetInt("active_level", 13);
    settings->SetInt("TotalCash", 900);
    settings->SetInt("Inc_LevelCount", 2);
    Game::GameManager& gm = StartGame();
    const auto& record = gm.ActiveSaveData;
    EXPECT_TRUE(record.isRandom) << "13 >= 10 authored levels";
    EXPECT_EQ(record.levelNumber, 12);
    EXPECT_EQ(record.playedRandomLevelCount, 2);
    EXPECT_EQ(record.levelIndex, 2);
    EXPECT_EQ(record.score, 900);
    EXPECT_EQ(gm.ScoreManager->GameScore(), 900);
    EXPECT_EQ(record.startUpgradeLevelValueLevel, 2);
    EXPECT_EQ(record.gameVersion, platform::Application::version());
    EXPECT_EQ(gm.LevelManager->CurrentLevel()->gameObject().name(), "RandomLevel_3");
    // Loads through a separate manager, so the check is on the file and not on the record in
    // memory.
    Game::LocalDiskSaveManager disk;
    auto saved = disk.Load<Game::ActiveSaveData>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelNumber, 12) << "the migrated record is written at once";
}

TEST(VersionMigration, ThresholdsAndWorkedExamples) {
    // The pairs sit on both sides of each step: 19 gives 0 and 20 gives 1, and further steps come
    // at 30, 50, 80 and 120. At 500 the count is still 5.
    const std::pair<int, int> table[] = {{0, 0}, {19, 0}, {20, 1}, {29, 1}, {30, 2}, {45, 2}, {49, 2},
                                         {50, 3}, {79, 3}, {80, 4}, {119, 4}, {120, 5}, {500, 5}};
    for (auto [levelNumber, expected] : table) {
        EXPECT_EQ(Game::LevelEndCompleteCountFor(levelNumber), expected) << levelNumber;
    }
    testing_support::TempFolder folder;
    platform::SettingsStore settings(folder.path() / "settings.json");
    // The earlier format stored the one-based level being played ("active_level").
    struct Import {
        int activeLevel;
        Game::LevelListSizes lists;
        bool isRandom;
        int levelNumber, playedRandom, levelIndex;
    };
    // The lists are {authored, random} sizes. The random index expected here is levelNumber modulo
    // the random size, not the number of random levels played: for active level 5 with {3, 4},
    // levelNumber is 4, one random level is played, and the index is 4 % 4 = 0.
    const Import imports[] = {
        {0, {3, 4}, false, 0, 0, 0},   // below 1 reads as 1
        {1, {3, 4}, false, 0, 0, 0},
        {3, {3, 4}, false, 2, 0, 2},   // on the last authored level: it is still played
        {4, {3, 4}, true, 3, 0, 3},    // the first random level
        {5, {3, 4}, true, 4, 1, 0},
        {13, {10, 5}, true, 12, 2, 2},
        {2, {0, 4}, true, 1, 1, 1},    // no authored levels: random from the start
    };
    for (const Import& row : imports) {
        settings.SetInt("active_level", row.activeLevel);
        // A new record for each row, because a record that has progress is not imported into.
        Game::ActiveSaveData imported;
        ASSERT_TRUE(Game::MigrateRecord(imported, "2.0", row.lists, settings));
        EXPECT_EQ(imported.isRandom, row.isRandom) << row.activeLevel;
        EXPECT_EQ(imported.levelNumber, row.levelNumber) << row.activeLevel;
        EXPECT_EQ(imported.playedRandomLevelCount, row.playedRandom) << row.activeLevel;
        EXPECT_EQ(imported.levelIndex, row.levelIndex) << row.activeLevel;
    }

    // The settings still hold active_level 2 from the last row above, so an import would show as a
    // changed levelNumber.
    Game::ActiveSaveData veteran;
    veteran.levelNumber = 45;
    veteran.isRandom = true;
    veteran.levelIndex = 9;
    veteran.gameVersion = "1.0";
    ASSERT_TRUE(Game::MigrateRecord(veteran, "2.0", {10, 5}, settings));
    // 45 lies between the steps at 30 and 50, hence 2.
    EXPECT_EQ(veteran.levelEndCompleteCount, 2);
    EXPECT_EQ(veteran.levelIndex, 0) << "a random index past the random list restarts it";
    EXPECT_EQ(veteran.levelNumber, 45) << "no import for a record with progress";
    // The first call stored version 2.0 in the record, so the second finds nothing to migrate and
    // returns false.
    EXPECT_FALSE(Game::MigrateRecord(veteran, "2.0", {10, 5}, settings)) << "same version: nothing to do";
}

TEST_F(GameSceneTest, WinningTheLastAuthoredLevelSwitchesToRandomIndexZero) {
    Game::GameManager& gm = StartGame();
    gm.ActiveSaveData.levelNumber = 9;
    gm.ActiveSaveData.levelIndex = 9;
    // The record and the level manager each hold an index, so both are moved to the last authored
    // level.
    gm.LevelManager->SetCurrentLevelIndex(9);
    gm.ScoreManager->IncreaseScore(75);
    // The win raises levelNumber from 9 to 10, the number of authored levels, so the record turns
    // random and its index restarts at 0 instead of going on to 10.
    gm.ExecuteWinCaseSaveActions();
    EXPECT_TRUE(gm.ActiveSaveData.isRandom);
    EXPECT_EQ(gm.ActiveSaveData.levelIndex, 0);
    EXPECT_EQ(gm.ActiveSaveData.levelNumber, 10);
    EXPECT_EQ(gm.ActiveSaveData.score, 75);
    EXPECT_TRUE(gm.LevelManager->IsRandom());
    // Then the random list cycles: 0 -> 1 -> ... -> 4 -> 0.
    for (int expected : {1, 2, 3, 4, 0}) {
        gm.ExecuteWinCaseSaveActions();
        EXPECT_EQ(gm.ActiveSaveData.levelIndex, expected);
    }
    Game::LocalDiskSaveManager disk;
    // One win above and five in the loop take levelNumber from 9 to 15, and the last win is
    // already on disk.
    EXPECT_EQ(disk.Load<Game::ActiveSaveData>()->levelNumber, 15);
}

TEST_F(GameSceneTest, NextLevelFadesThenLoadsTheSavedIndexAndRestartReloadsTheSame) {
    Game::GameManager& gm = StartGame();
    runtime->Step();
    // The win must be saved before the button is pressed: the next level is loaded from the saved
    // index.
    gm.ExecuteWinCaseSaveActions();
    gm.UIManager->NextButtonClicked();
    // The load comes some frames after the click. The wait is limited to 120 frames, and the check
    // below fails if the level has not changed by then.
    runtime->StepUntil([&] { return gm.LevelManager->CurrentLevel()->gameObject().name() == "Level_2"; }, 120);
    EXPECT_EQ(gm.LevelManager->CurrentLevel()->gameObject().name(), "Level_2");
    EXPECT_EQ(gm.UIManager->levelText(), "Level 2");

    gm.LevelManager->CurrentLevel()->FireLevelFailCase();
    EXPECT_TRUE(gm.UIManager->failPanelVisible());
    // back() on an empty list is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(analytics->recordedLines().empty());
    EXPECT_NE(analytics->recordedLines().back().find("\"event\":\"level_failed\""), std::string::npos);
    // The event carries the number the player sees, 2, not the index 1.
    EXPECT_NE(analytics->recordedLines().back().find("\"level\":2"), std::string::npos);
    // The restarted level has the same name, so the reload is recognised by a different address.
    // The old pointer is compared but not read through after the restart.
    auto* levelBefore = gm.LevelManager->CurrentLevel();
    gm.UIManager->RestartButtonClicked();
    runtime->StepUntil([&] { return gm.LevelManager->CurrentLevel() != levelBefore; }, 120);
    EXPECT_EQ(gm.LevelManager->CurrentLevel()->gameObject().name(), "Level_2");
}

TEST_F(GameSceneTest, PlaySpecificLevelSavesNothingAndReloadsTheTestLevel) {
    Game::GameManager& gm = StartGame();
    // Set after the start, so the scene begins with its usual level and the test level comes with
    // the reload below. levelToPlay is an index: 4 loads Level_5.
    gm.LevelManager->playSpecificLevel = true;
    gm.LevelManager->levelToPlay = 4;
    const std::string before = RawBytes(SavePath());
    gm.ScoreManager->IncreaseScore(10);
    gm.ExecuteWinCaseSaveActions();
    gm.ExecuteFailCaseSaveActions();
    // Neither the win nor the fail may touch the file while a specific level is played, though the
    // score has changed.
    EXPECT_EQ(RawBytes(SavePath()), before);
    EXPECT_EQ(gm.ActiveSaveData.levelNumber, 0);
    gm.LoadRestartLevel();
    runtime->StepFrames(60);
    EXPECT_EQ(gm.LevelManager->CurrentLevel()->gameObject().name(), "Level_5");
}

TEST_F(GameSceneTest, RandomDivisionValueWorkedExamples) {
    Game::GameManager& gm = StartGame();
    auto& record = gm.ActiveSaveData;
    // Starting at -1 shows that the call writes its outputs even when it returns false.
    int division = -1, number = -1, passed = -1;
    EXPECT_FALSE(gm.CheckRandomLevelDivisionValueAndNumber(division, number, passed));
    EXPECT_EQ(division + number + passed, 0) << "outputs start at 0";

    record.isRandom = true;
    // The player is on level 22. The expected passed value is 22 - 15 = 7, past both the 10
    // authored and the 5 random levels; with the last argument true it is 22 - 10 = 12. The
    // division is passed / 5 rounded up: 2 for 7 and 3 for 12.
    record.levelNumber = 21;
    EXPECT_TRUE(gm.CheckRandomLevelDivisionValueAndNumber(division, number, passed));
    EXPECT_EQ(number, 22);
    EXPECT_EQ(passed, 7);
    EXPECT_EQ(division, 2);
    EXPECT_TRUE(gm.CheckRandomLevelDivisionValueAndNumber(division, number, passed, true));
    EXPECT_EQ(passed, 12);
    EXPECT_EQ(division, 3);

    // Level 13 is still within the first 15, so the plain call returns false. Counting from the
    // authored levels alone gives 13 - 10 = 3, which falls in division 1.
    record.levelNumber = 12;
    EXPECT_FALSE(gm.CheckRandomLevelDivisionValueAndNumber(division, number, passed));
    EXPECT_TRUE(gm.CheckRandomLevelDivisionValueAndNumber(division, number, passed, true));
    EXPECT_EQ(passed, 3);
    EXPECT_EQ(division, 1);
}

TEST_F(GameSceneTest, HapticButtonFlipsTheSwitchAndTint) {
    Game::GameManager& gm = StartGame();
    EXPECT_EQ(gm.UIManager->hapticButtonTint(), Game::ButtonTint::White);
    // One click has to change three places together: the haptic manager's switch, the saved record
    // and the button's tint.
    gm.UIManager->HapticButtonClicked();
    EXPECT_TRUE(gm.HapticManager->IsDisable);
    EXPECT_TRUE(gm.ActiveSaveData.hapticDisabled);
    EXPECT_EQ(gm.UIManager->hapticButtonTint(), Game::ButtonTint::Grey);
}

TEST(GameManagerStartUp, MissingLevelManagerStopsWithItsMessage) {
    // Clears singletons left by an earlier test, which could otherwise stand in for the level
    // manager this scene lacks.
    TavloCore::Singleton::RemoveAll();
    platform::Runtime runtime;
    {
        platform::Scene::BuildScope scope(runtime.scene());
        runtime.scene().CreateGameObject("GameManager").AddComponent<Game::GameManager>();
        runtime.scene().CreateGameObject("UI").AddComponent<Game::UIManager>();
    }
    // Read after the build scope has closed. The failed start leaves a message in the scene
    // instead of ending the process.
    EXPECT_NE(runtime.scene().fatalError().find("Level Manager cannot be null"), std::string::npos);
    // Removes what this scene registered while the runtime still exists, so later tests don't find
    // it.
    TavloCore::Singleton::RemoveAll();
}

}  // namespace


namespace {
using testing_support::GameSceneTest;

TEST_F(GameSceneTest, EscapeOpensAndClosesTheSettingsPanelAndALostFocusPausesUntilItReturns) {
    Game::GameManager& gm = StartGame();
    runtime->StepFrames(3);
    Game::GameStateHandler& states = *Game::GameStateHandler::Instance();
    const Game::GameState before = states.CurrentState();
    // If the game were already paused, the later comparisons with before could not tell a resume
    // from a pause.
    ASSERT_NE(before, Game::GameState::Paused);
    Game::UIManager& ui = *gm.UIManager;

    ui.ToggleSettingsPanel();  // Escape
    runtime->StepFrames(1);
    EXPECT_TRUE(ui.settingsPanelVisible());
    EXPECT_EQ(states.CurrentState(), Game::GameState::Paused);
    ui.ToggleSettingsPanel();  // Escape again
    runtime->StepFrames(1);
    EXPECT_FALSE(ui.settingsPanelVisible());
    EXPECT_EQ(states.CurrentState(), before);

    // The argument is whether the window has focus: false for losing it, true for its return.
    ui.PauseForFocus(false);
    runtime->StepFrames(1);
    EXPECT_TRUE(ui.settingsPanelVisible());
    EXPECT_EQ(states.CurrentState(), Game::GameState::Paused);
    ui.PauseForFocus(true);
    runtime->StepFrames(1);
    EXPECT_FALSE(ui.settingsPanelVisible()) << "opened for the lost focus: closed on return";
    EXPECT_EQ(states.CurrentState(), before);

    // A panel the player opened stays open across a lost focus.
    ui.ToggleSettingsPanel();
    // The panel is already open, so losing focus doesn't mark it as opened for that reason, and
    // the return leaves both the panel and the pause as they are.
    ui.PauseForFocus(false);
    ui.PauseForFocus(true);
    runtime->StepFrames(1);
    EXPECT_TRUE(ui.settingsPanelVisible());
    EXPECT_EQ(states.CurrentState(), Game::GameState::Paused);
}

}  // namespace
