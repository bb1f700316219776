/*
 * Holds the current mode and its start time as one pair and turns a change of mode into a fixed
 * run of steps: state, buttons, analytics event, action, scene request. Return and quit read that
 * pair back for the duration they report. When a loading screen is used, the real destination
 * waits in TargetSceneToLoad while the loading scene is requested. The remote switches are read at
 * the moment of use, so nothing here stores their answers.
 */
#include "race/modes/game_mode_manager.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/time/time.h"
#include "race/modes/game_mode_analytics.h"
#include "race/modes/game_mode_ui.h"
#include "remote/game_mode_remote_keys.h"
#include "remote/publisher_extension.h"

namespace Game {

bool GameModeManager::EnableGameModeSystem() {
    return PublisherExtension::GetRemoteBool(GameModeRemoteKeys::EnableGameModesSystem, true);
}
int GameModeManager::GameModeShowLevelNumber() {
    return PublisherExtension::GetRemoteInt(GameModeRemoteKeys::GameModeShowStartLevel, 3);
}
bool GameModeManager::EnableEnableInter() {
    return PublisherExtension::GetRemoteBool(GameModeRemoteKeys::GameModeEnableInter, true);
}
bool GameModeManager::EnableSinglePlay() {
    return PublisherExtension::GetRemoteBool(GameModeRemoteKeys::GameModeEnableSinglePlay, false);
}

void GameModeManager::Awake() {
    // A duplicate returns before _isInstance is set, so its own OnDestroy and OnApplicationQuit
    // leave the surviving manager's reference and events alone.
    if (GameModeManager* existing = _instance.get(); existing && existing != this) {
        gameObject().scene().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    _isInstance = true;
    gameObject().scene().DontDestroyOnLoad(gameObject());
    // Switching the system off hides the canvas but keeps the manager registered, so Instance()
    // still answers.
    if (!EnableGameModeSystem()) {
        if (GameModeUI* ui = GetGameModeUI()) ui->CloseRootCanvas();
    }
}

void GameModeManager::OnDestroy() {
    if (_isInstance && _instance.get() == this) _instance.Reset();
}

std::string GameModeManager::CurrentGameModeName() const {
    return _currentGameMode ? _currentGameMode->gameModeName : std::string();
}

bool GameModeManager::CheckGameModeButtonShow() const {
    // The bound is inclusive: with the default of 3, level 2 hides the button and level 3 shows
    // it.
    return CurrentLevelNumber >= GameModeShowLevelNumber();
}

int GameModeManager::SecondsInMode() const {
    // lround rounds to the nearest second, halves away from zero: 12.4 gives 12 and 12.5 gives 13.
    return static_cast<int>(std::lround(platform::Time::time() - _startTime));
}

nlohmann::ordered_json GameModeManager::ModeAndDuration() const {
    return {{"game_mode", _currentGameMode ? _currentGameMode->gameModeName : std::string()},
            {"duration", SecondsInMode()}};
}

void GameModeManager::LoadScene(const std::string& name) {
    if (platform::SceneLoader* loader = platform::SceneLoader::Current()) loader->LoadScene(name);
}

void GameModeManager::EnterWithoutSceneLoad(std::shared_ptr<const GameModeData> mode) {
    // Modes are compared by pointer, not by name; entering the current one again does not restart
    // its clock.
    if (!mode || mode == _currentGameMode) return;
    _currentGameMode = std::move(mode);
    _startTime = platform::Time::time();
    GameModeAnalytics::Send(GameModeEventKeys::GameModeChanged, {{"game_mode", _currentGameMode->gameModeName}});
}

void GameModeManager::ChangeGameMode(std::shared_ptr<const GameModeData> targetData) {
    if (!EnableGameModeSystem() || !targetData || targetData == _currentGameMode) return;
    // Set before the action is raised, so listeners that ask for CurrentGameMode() already get the
    // new mode.
    _currentGameMode = targetData;
    GameModeUI* ui = GetGameModeUI();
    if (ui) {
        ui->CloseGameModesPanel();
        ui->CloseGameModesButton();
        if (targetData->useAutoReturnToMainMenuButton && !targetData->useLoadingScreen) {
            ui->OpenReturnToMainGameButton();
        } else {
            ui->CloseReturnToMainGameButton();
        }
    }
    _startTime = platform::Time::time();
    GameModeAnalytics::Send(GameModeEventKeys::GameModeChanged, {{"game_mode", targetData->gameModeName}});
    OnGameModeChangedAction.Raise();
    if (targetData->useLoadingScreen) {
        TargetSceneToLoad = targetData->sceneName;
        LoadScene(targetData->useSpecialLoadingScene ? targetData->specialLoadingSceneName
                                                     : activeGameModesData.loadingSceneName);
    } else {
        LoadScene(targetData->sceneName);
    }
}

void GameModeManager::ReturnMainGame() {
    if (!EnableGameModeSystem() || !_currentGameMode) return;
    // Must come before the reset below, because ModeAndDuration reads the name from
    // _currentGameMode.
    GameModeAnalytics::Send(GameModeEventKeys::ReturnedToMainGame, ModeAndDuration());
    // Copied out because the reset may release the last reference to the mode's data.
    const bool usedLoadingScreen = _currentGameMode->useLoadingScreen;
    _currentGameMode.reset();
    if (GameModeUI* ui = GetGameModeUI()) {
        ui->CloseGameModesPanel();
        ui->CloseReturnToMainGameButton();
    }
    OnReturnedToMainGameAction.Raise();
    if (usedLoadingScreen) {
        // The way back goes through the common loading scene even if the mode was entered through
        // its special one.
        TargetSceneToLoad = activeGameModesData.mainGameSceneName;
        LoadScene(activeGameModesData.loadingSceneName);
    } else {
        LoadScene(activeGameModesData.mainGameSceneName);
    }
}

void GameModeManager::OnApplicationQuit() {
    if (!_isInstance || !_currentGameMode) return;
    GameModeAnalytics::Send(GameModeEventKeys::GameModeChanged, ModeAndDuration());
}

void GameModeManager::ShowReturnToMainGameButton() {
    if (GameModeUI* ui = GetGameModeUI()) ui->OpenReturnToMainGameButton();
}

void GameModeManager::ShowGameModesButton() {
    if (GameModeUI* ui = GetGameModeUI()) ui->OpenGameModesButton();
}

void GameModeManager::CloseGameModeButtonsAndPanel() {
    if (GameModeUI* ui = GetGameModeUI()) {
        ui->CloseReturnToMainGameButton();
        ui->CloseGameModesButton();
        ui->CloseGameModesPanel();
    }
}

}  // namespace Game
