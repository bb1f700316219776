// The game modes in the real game: the game-modes button from the show level on, the race card
// locked below its unlock level, the switch into the race scene through the loading scene and
// back with the return button, the events of both switches, the race mode kept on the level
// manager's side (race levels load in the race scene).

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/scenes/game_scene.h"
#include "cosmetics/controllers/cosmetic_controller.h"
#include "cosmetics/manager/cosmetic_manager.h"
#include "content/scenes/race_content.h"
#include "race/level/race_level_manager.h"
#include "race/modes/game_mode_manager.h"
#include "race/modes/game_mode_ui.h"
#include "shell/game/game_manager.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"
#include "player/ball_locomotion.h"
#include "player/player_manager.h"
#include "shell/ui/ui_manager.h"
#include "shell/game/game_test_fixture.h"

namespace {

class GameModesTest : public testing_support::GameSceneTest {
protected:
    Game::GameModeManager& Modes() { return *Game::GameModeManager::Instance(); }
    Game::GameModeUI& UI() { return *Modes().GetGameModeUI(); }
    // The lookup throws if no card was spawned under this key, so a missing race mode ends the
    // test instead of going unnoticed.
    Game::GameModeUICard& RaceCard() { return *UI().SpawnedGameModeDict().at("Race").get(); }
    const std::string& ActiveScene() { return runtime->sceneLoader().activeSceneName(); }
    // Plays the main game's level with displayed number `number`.
    void PlayLevelNumber(Game::GameManager& gm, int number) {
        // The save holds a zero-based number: level 3 on screen is stored as 2. It must be set
        // before LoadLevel, which picks the level up from it.
        gm.ActiveSaveData.levelNumber = number - 1;
        gm.LevelManager->LoadLevel();
        runtime->StepFrames(3);
    }
    // Counts recorded lines, not occurrences. The quotes around the name keep a longer event name
    // that merely contains it from matching.
    int CountEvents(const std::string& name) const {
        int n = 0;
        for (const std::string& line : analytics->recordedLines())
            n += line.find("\"" + name + "\"") != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(GameModesTest, TheButtonShowsFromLevelThreeAndTheRaceCardUnlocksAtItsLevel) {
    Game::GameManager& gm = StartGame();
    runtime->StepFrames(3);
    ASSERT_NE(Game::GameModeManager::Instance(), nullptr);
    EXPECT_FALSE(UI().GameModesButtonShown()) << "displayed level 1";
    PlayLevelNumber(gm, 2);
    EXPECT_FALSE(UI().GameModesButtonShown()) << "displayed level 2";
    PlayLevelNumber(gm, 3);
    EXPECT_TRUE(UI().GameModesButtonShown());
    UI().OnGameModesPanelButtonPressed();
    EXPECT_TRUE(UI().PanelOpen());
    EXPECT_TRUE(RaceCard().Locked());
    EXPECT_EQ(RaceCard().unlockTextField->text(), "等级" + std::to_string(Game::Content::kRaceOpeningLevel));
    UI().CloseGameModesPanel();
    // The panel is closed before the level changes and opened again afterwards, so the lock is
    // read from a freshly opened panel.
    PlayLevelNumber(gm, Game::Content::kRaceOpeningLevel);
    UI().OnGameModesPanelButtonPressed();
    EXPECT_FALSE(RaceCard().Locked());
}

TEST_F(GameModesTest, SwitchingIntoTheRaceAndBackGoesThroughTheLoadingScene) {
    Game::GameManager& gm = StartGame();
    runtime->StepFrames(3);
    PlayLevelNumber(gm, 6);
    UI().OnGameModesPanelButtonPressed();
    RaceCard().ChangeScene();
    // One step is enough to reach the loading scene, and the mode's name and the event are already
    // in place there, before the race scene has loaded.
    runtime->Step();
    EXPECT_EQ(ActiveScene(), Game::Content::kGameModeLoadingSceneName);
    EXPECT_EQ(Modes().CurrentGameModeName(), "Race");
    EXPECT_EQ(CountEvents("gm_changed"), 1);
    runtime->StepFrames(90);
    ASSERT_EQ(ActiveScene(), Game::Content::kRaceSceneName);
    runtime->StepFrames(3);
    auto* level = TavloCore::Singleton::Get<Game::Level>();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsRaceLevel());
    EXPECT_TRUE(UI().ReturnButtonShown());
    EXPECT_FALSE(UI().GameModesButtonShown());
    // Looked up in the scene that is active now; the main game's UI manager went with the scene
    // that was left.
    auto* ui = runtime->scene().FindFirst<Game::UIManager>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->raceReadyButtonVisible());
    // Every racer wears a costume of its own, none the player's.
    const auto* cosmetics = runtime->scene().FindFirst<Game::CosmeticManager>();
    ASSERT_NE(cosmetics, nullptr);
    std::set<std::string> worn;
    // The player's costume goes into the set first, so a racer wearing the same one fails the
    // insert below just as two matching racers would.
    if (const auto playerCostume = cosmetics->GetCurrentCostumeData()) worn.insert(playerCostume->cosmeticBlueprint);
    const auto racers = runtime->scene().FindAll<Game::RacerNpcCostumeController>();
    // Keeps the loop below from passing on an empty or single-racer list, where nothing could be
    // compared.
    ASSERT_GE(racers.size(), 2u);
    for (const Game::RacerNpcCostumeController* racer : racers) {
        EXPECT_FALSE(racer->Blueprint().empty());
        EXPECT_TRUE(worn.insert(racer->Blueprint()).second) << racer->Blueprint() << " is worn twice";
    }

    runtime->StepFrames(120);  // two seconds in the race
    UI().OnReturnToMainGame();
    runtime->Step();
    EXPECT_EQ(ActiveScene(), Game::Content::kGameModeLoadingSceneName);
    EXPECT_EQ(Modes().CurrentGameModeName(), "");
    runtime->StepFrames(90);
    ASSERT_EQ(ActiveScene(), Game::Content::kGameSceneName);
    runtime->StepFrames(3);
    level = TavloCore::Singleton::Get<Game::Level>();
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->IsRaceLevel());
    EXPECT_TRUE(UI().GameModesButtonShown()) << "back on displayed level 6";
    // Exactly one such line must exist, because the loop below overwrites its result at each match
    // and would keep only the last.
    ASSERT_EQ(CountEvents("gm_returned_to_main_game"), 1);
    bool durationSeen = false;
    for (const std::string& line : analytics->recordedLines()) {
        if (line.find("gm_returned_to_main_game") == std::string::npos) continue;
        // From the switch to the return 1 + 90 + 3 + 120 = 214 frames pass, about 3.6 seconds at
        // 60 frames a second, so both the cut-off 3 and the rounded 4 are accepted.
        durationSeen = line.find("\"duration\":3") != std::string::npos || line.find("\"duration\":4") != std::string::npos;
    }
    EXPECT_TRUE(durationSeen) << "about three seconds of game time in the mode";
}

TEST_F(GameModesTest, QuittingInsideTheRaceSendsTheModeAndItsDuration) {
    Game::GameManager& gm = StartGame();
    runtime->StepFrames(3);
    PlayLevelNumber(gm, 6);
    // Calls the manager directly, without the panel or the card, so this test does not depend on
    // the card's lock.
    Modes().ChangeGameMode(Modes().GameModesData().Find("Race"));
    runtime->StepFrames(60 * 5);
    ASSERT_EQ(ActiveScene(), Game::Content::kRaceSceneName);
    // Entering the race has already recorded this event, so the count is taken just before
    // quitting and only the increase is checked.
    const int changedBefore = CountEvents("gm_changed");
    runtime->NotifyQuit();
    EXPECT_EQ(CountEvents("gm_changed"), changedBefore + 1);
    // Quitting must record its event last, as only the final line is examined. 300 frames at 60 a
    // second give the duration of 5.
    const std::string& last = analytics->recordedLines().back();
    EXPECT_NE(last.find("\"game_mode\":\"Race\""), std::string::npos) << last;
    EXPECT_NE(last.find("\"duration\":5"), std::string::npos) << last;
}

TEST_F(GameModesTest, ThePlayersDeathFailsTheRaceAndKeepsTheRaceProgress) {
    // Stored before the game starts, so the race scene finds it when it loads. Index 2 is the
    // third race, reported as 3 in the event.
    settings->SetInt("RaceLevel", 2);
    Game::GameManager& gm = StartGame();
    runtime->StepFrames(3);
    PlayLevelNumber(gm, 6);
    Modes().ChangeGameMode(Modes().GameModesData().Find("Race"));
    runtime->StepFrames(90);
    ASSERT_EQ(ActiveScene(), Game::Content::kRaceSceneName);
    runtime->StepFrames(3);
    auto* ui = runtime->scene().FindFirst<Game::UIManager>();
    ASSERT_NE(ui, nullptr);
    ui->FireOnRaceReadyButtonClicked();
    runtime->StepFrames(60 * 3);  // the countdown is over: the race is on
    Game::PlayerManager* player = Game::PlayerManager::Instance();
    ASSERT_NE(player, nullptr);
    // The hit has to land during the running race, so the test stops here if the countdown still
    // holds the ball.
    ASSERT_TRUE(player->Locomotion()->MovementEnabled());
    // Brings the ball to a known number first: 1 less 1 leaves 0, which kills the player whatever
    // number the race had given.
    player->SetNumberLevel(1);
    player->DecreaseNumberLevel(1);
    runtime->StepFrames(3);
    EXPECT_TRUE(player->IsDead());
    EXPECT_TRUE(ui->failPanelVisible());
    EXPECT_EQ(CountEvents("gm_race_level_failed"), 1);
    bool thirdRace = false;
    for (const std::string& line : analytics->recordedLines())
        thirdRace |= line.find("gm_race_level_failed") != std::string::npos && line.find("\"race_level\":3") != std::string::npos;
    EXPECT_TRUE(thirdRace) << "the race number is the saved index + 1";
    // A missing key would read as 0, so this also fails if the saved progress was wiped instead of
    // kept.
    EXPECT_EQ(settings->GetInt("RaceLevel", 0), 2) << "a lost race does not advance";
}

TEST_F(GameModesTest, WithTheSystemSwitchedOffNothingShowsAndNoSwitchHappens) {
    // Overridden before StartGame, so the switch is already off when the game modes are set up.
    remote->SetOverride("gm_enable_game_modes_system", "false");
    Game::GameManager& gm = StartGame();
    runtime->StepFrames(3);
    PlayLevelNumber(gm, 6);
    EXPECT_FALSE(UI().GameModesButtonShown());
    // Skips the hidden button on purpose: the manager itself has to refuse the change. The 90
    // frames that follow are the wait that carries a permitted switch into the race scene in the
    // other tests.
    Modes().ChangeGameMode(Modes().GameModesData().Find("Race"));
    runtime->StepFrames(90);
    EXPECT_EQ(ActiveScene(), Game::Content::kGameSceneName);
    EXPECT_EQ(Modes().CurrentGameModeName(), "");
}

}  // namespace
