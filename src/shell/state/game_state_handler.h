#pragma once
// GameStateHandler: the scene component that holds the game state and announces every
// change. ChangeGameState always records the previous state and raises the event, even
// when the state does not change.

#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "shell/state/game_state.h"

namespace Game {

class GameStateHandler : public platform::Component {
public:
    GameStateHandler();
    ~GameStateHandler() override;

    // The scene's handler (searched again while there is none); may be null.
    static GameStateHandler* Instance();

    GameState CurrentState() const { return _currentState; }
    GameState PreviousState() const { return _previousState; }
    void ChangeGameState(GameState toState);

    platform::Event<GameState> OnGameStateChanged;

private:
    static GameStateHandler* _instance;
    GameState _currentState = GameState::Init;
    GameState _previousState = GameState::Init;
};

}  // namespace Game
