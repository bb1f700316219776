/*
 * Passes a level's win or fail on to the UI manager found through the singleton locator; without
 * one, neither call does anything.
 */
#include "shell/level/level_mono.h"

#include "shell/locator/singleton.h"
#include "shell/ui/base_ui_manager.h"

namespace Game {

void LevelMono::Initialize() {
    if (!_isInitialized) _isInitialized = true;
}

void LevelMono::FireLevelWinCase() {
    if (auto* ui = TavloCore::Singleton::Get<UIManager>()) ui->ShowWinCase();
}

void LevelMono::FireLevelFailCase() {
    if (auto* ui = TavloCore::Singleton::Get<UIManager>()) ui->ShowFailCase();
}

}  // namespace Game
