#pragma once
// BaseUIManager / UIManager: the level screens (in-game panel with level number and money,
// tutorial hint, win and fail panels) and their buttons. This holds the screen state and
// the button events; drawing follows it.

#include <string>

#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "presentation/effects/fader.h"
#include "shell/locator/initializable.h"

namespace Game {

enum class ButtonTint { White, Grey };

class BaseUIManager : public platform::Component, public TavloCore::IInitializable {
public:
    // Prefix put in front of the level number ("Level 3").
    std::string levelTextPrefix = "Level ";

    void Initialize() override;

    void SetLevelText(const std::string& number);
    void SetGameScoreText(const std::string& text);
    void ShowInGameUI();
    void SetTutorialStatus(bool visible);
    void ShowWinCase();
    void ShowFailCase();
    void SetHapticButtonTint(ButtonTint tint) { _hapticTint = tint; }

    // Button presses (the UI layer calls these when a button is pressed).
    void NextButtonClicked() { OnNextButtonClicked.Raise(); }
    void RestartButtonClicked() { OnRestartButtonClicked.Raise(); }
    void HapticButtonClicked() { OnHapticButtonClicked.Raise(); }
    void FireOnAnotherUI() { OnAnotherUI.Raise(); }
    void FireOnLevelStarted() { OnLevelStarted.Raise(); }

    Fader* fader() const { return _fader; }
    void SetFader(Fader* fader) { _fader = fader; }

    const std::string& levelText() const { return _levelText; }
    const std::string& gameScoreText() const { return _gameScoreText; }
    bool inGamePanelVisible() const { return _inGamePanel; }
    bool tutorialVisible() const { return _tutorial; }
    bool winPanelVisible() const { return _winPanel; }
    bool failPanelVisible() const { return _failPanel; }
    ButtonTint hapticButtonTint() const { return _hapticTint; }

    platform::Event<> OnNextButtonClicked;
    platform::Event<> OnRestartButtonClicked;
    platform::Event<> OnWinCase;
    platform::Event<> OnFailCase;
    platform::Event<> OnAnotherUI;
    platform::Event<> OnHapticButtonClicked;
    platform::Event<> OnLevelStarted;

protected:
    bool _isInitialized = false;
    Fader* _fader = nullptr;
    std::string _levelText;
    std::string _gameScoreText;
    bool _inGamePanel = false;
    bool _tutorial = false;
    bool _winPanel = false;
    bool _failPanel = false;
    ButtonTint _hapticTint = ButtonTint::White;
};

class UIManager : public BaseUIManager {};

}  // namespace Game
