/*
 * Implements the play state and the loading flag, which work alike: store the new value, then
 * raise an event carrying it.
 */
#include "platform/scene/scene.h"
#include "shell/state/game_state_handler.h"
#include "shell/state/loading_state_handler.h"

namespace Game {

const char* ToString(GameState state) {
    switch (state) {
        case GameState::Init: return "Init";
        case GameState::InGame: return "InGame";
        case GameState::Bonus: return "Bonus";
        case GameState::Finished: return "Finished";
        case GameState::Store: return "Store";
        case GameState::Paused: return "Paused";
    }
    // Reached only by a value outside the enumerators, such as a cast 6.
    return "?";
}

GameStateHandler* GameStateHandler::_instance = nullptr;

GameStateHandler::GameStateHandler() { _instance = this; }

GameStateHandler::~GameStateHandler() {
    // A handler constructed later has replaced the pointer, and destroying the older one must not
    // clear it.
    if (_instance == this) _instance = nullptr;
}

GameStateHandler* GameStateHandler::Instance() {
    // The constructor normally fills this; the search finds a remaining handler after the
    // registered one is destroyed.
    if (!_instance) {
        platform::Scene* scene = platform::Scene::Current();
        _instance = scene ? scene->FindFirst<GameStateHandler>() : nullptr;
    }
    return _instance;
}

void GameStateHandler::ChangeGameState(GameState toState) {
    // Copied before the overwrite: InGame to Paused records InGame, and a second Paused records
    // Paused.
    _previousState = _currentState;
    _currentState = toState;
    OnGameStateChanged.Raise(toState);
}

void LoadingStateHandler::ChangeLoadingStatus(bool isLoading) {
    _inLoadingScreen = isLoading;
    OnLoadingStatusChanged().Raise(isLoading);
}

platform::Event<bool>& LoadingStateHandler::OnLoadingStatusChanged() {
    // Created on the first call, so it exists however early someone subscribes.
    static platform::Event<bool> event;
    return event;
}

}  // namespace Game
