#include "shell/ui/base_ui_manager.h"

namespace Game {

void BaseUIManager::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    if (!_fader) _fader = gameObject().GetComponentInChildren<Fader>(true);
}

void BaseUIManager::SetLevelText(const std::string& number) { _levelText = levelTextPrefix + number; }

void BaseUIManager::SetGameScoreText(const std::string& text) { _gameScoreText = text; }

void BaseUIManager::ShowInGameUI() {
    _inGamePanel = true;
    _winPanel = false;
    _failPanel = false;
}

void BaseUIManager::SetTutorialStatus(bool visible) { _tutorial = visible; }

void BaseUIManager::ShowWinCase() {
    _inGamePanel = false;
    _winPanel = true;
    OnWinCase.Raise();
}

void BaseUIManager::ShowFailCase() {
    _inGamePanel = false;
    _failPanel = true;
    OnFailCase.Raise();
}

}  // namespace Game
