#pragma once
// The game manager's own state machine set-up: two states that do nothing and no
// transitions, so the machine enters FirstState at start-up and stays there.

#include <memory>

#include "shell/state/state_transitions.h"

namespace Game {

class GameManager;

class FirstState : public TavloCore::IState {
public:
    explicit FirstState(GameManager& gameManager) : _baseGameManager(&gameManager) {}
    void OnEnter() override {}
    void OnExit() override {}
    void Tick() override {}

private:
    GameManager* _baseGameManager;
};

class SecondState : public TavloCore::IState {
public:
    explicit SecondState(GameManager& gameManager) : _baseGameManager(&gameManager) {}
    void OnEnter() override {}
    void OnExit() override {}
    void Tick() override {}

private:
    GameManager* _baseGameManager;
};

class GameManagerTransitions : public TavloCore::BaseTransitions<GameManager> {
public:
    explicit GameManagerTransitions(GameManager& context) : BaseTransitions(context) { Build(); }

protected:
    void InitStatesObjects() override {
        _firstState = std::make_unique<FirstState>(Context);
        _secondState = std::make_unique<SecondState>(Context);
    }
    TavloCore::IState* GetDefaultState() override { return _firstState.get(); }
    void DefineTransitions() override {}
    void DefineAnyTransitions() override {}

private:
    std::unique_ptr<FirstState> _firstState;
    std::unique_ptr<SecondState> _secondState;
};

}  // namespace Game
